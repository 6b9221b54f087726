#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Fixture.h"
#include "tools/ContentCheck.h"

using tools::CheckContent;
using tools::ContentReport;

namespace {

std::vector<std::string> Lines(const ContentReport& report) {
    std::vector<std::string> lines;
    for (const auto& problem : report.problems) lines.push_back(problem.Format(""));
    return lines;
}

}  // namespace

TEST(ContentCheck, CleanFixtureHasNoProblems) {
    const auto report = CheckContent(host::Resources(FixtureCopy::Source("clean")));
    EXPECT_EQ(Lines(report), std::vector<std::string>{});
}

TEST(ContentCheck, BrokenFixtureReportsEveryProblemAtItsPlace) {
    const auto report = CheckContent(host::Resources(FixtureCopy::Source("broken")));
    const std::vector<std::string> expected = {
        "ApplicationConfig/Other.json:2:2: error: \"appName\" must be one of NORDA, TALMA_ONE, "
        "TALMA_TWO",
        "Database/AnswersClosed.csv:7:3: error: option names question 999, which does not exist",
        "Database/AnswersClosed.csv:8:3: error: option of question 103, which is an open "
        "question: it is never used",
        "Database/AnswersClosed.csv:9:1: error: duplicate AnswerID 8 (first on line 8)",
        "Database/AnswersOpen.csv:7:7: warning: accepted answer \"ja\" has 2 characters: every "
        "typed answer of two characters or fewer passes it",
        "Database/AnswersOpen.csv:9:7: warning: accepted answer \"Amsterdan\" of question 112 is "
        "1 edit from \"Amsterdam\" of question 111 (line 8) in the same theme: either answer "
        "passes for both",
        "Database/AnswersOpen.csv:10:4: error: accepted answer of question 100, which is a "
        "multiple-choice question: it is never used",
        "Database/Chapters.csv:2:1: warning: chapter 11 has 0 questions; its quiz takes 7",
        "Database/Chapters.csv:2:15: error: chapter 11 names theme 9, which does not exist",
        "Database/Chapters.csv:3:12: error: not a 32-bit integer: \"een\" (the app cannot load "
        "this table)",
        "Database/Questions.csv:2:1: error: multiple-choice question 101 has 2 correct options; "
        "it needs exactly one",
        "Database/Questions.csv:3:1: error: multiple-choice question 102 has 0 correct options; "
        "it needs exactly one",
        "Database/Questions.csv:4:1: error: open question 103 has no accepted answers: no answer "
        "is right",
        "Database/Questions.csv:5:8: error: unknown question type \"Afbeelding\" (afbeelding, "
        "artikel or standaard)",
        "Database/Questions.csv:6:30: error: unknown answer type \"Open\" (meerkeuze or open)",
        "Database/Questions.csv:7:5: error: question 106 names chapter 99, which does not exist",
        "Database/Questions.csv:8:1: error: duplicate QuestionID 106 (first on line 7)",
        "Database/Questions.csv:9:30: error: picture path \"Pictures\\geen\" resolves to no .png "
        "or .jpg file inside the resources",
        "Database/Questions.csv:10:33: error: picture question 108 has no picture path",
        "Database/Questions.csv:11:28: error: picture path \"..\\..\\geheim\" leads outside the "
        "resources",
        "Database/Questions.csv:15:25: error: cannot read the table: text after the closing "
        "quote of a cell: \"\"Kapot\"x\" (the app cannot load this table)",
        "Database/Themes.csv:1:1: warning: theme 1 has 12 questions; its practice test takes 15",
        "Database/Themes.csv:2:1: error: duplicate ThemeID 1 (first on line 1)",
        "Database/Themes.csv:3:1: warning: theme 2 has 0 questions; its practice test takes 15",
        "Database/Themes.csv:3:11: error: colour \"blauw\" is no colour such as \"#46802a\"",
        "Database/Themes.csv:4:1: error: row looks semicolon-separated (as a spreadsheet in a "
        "Dutch locale saves it); the table must be comma-separated",
    };
    EXPECT_EQ(Lines(report), expected);
    EXPECT_EQ(report.Errors(), 21u);
    EXPECT_EQ(report.Warnings(), 5u);
}

TEST(ContentCheck, ConfigurationProblems) {
    const struct {
        const char* name;
        void (*change)(const FixtureCopy&);
        std::vector<std::string> expected;
    } cases[] = {
        {"no settings",
         [](const FixtureCopy& f) { f.Remove("ApplicationConfig/ApplicationConfig.json"); },
         {"ApplicationConfig/ApplicationConfig.json: error: missing: the app cannot tell which "
          "edition it is and does not start"}},
        {"settings not JSON",
         [](const FixtureCopy& f) {
             f.Write("ApplicationConfig/ApplicationConfig.json", "{\"type\": \"Applica");
         },
         {"ApplicationConfig/ApplicationConfig.json:1:18: error: invalid JSON: "
          "[json.exception.parse_error.101] parse error at line 1, column 18: syntax error while "
          "parsing value - invalid string: missing closing quote; last read: '\"Applica'"}},
        {"settings of another type",
         [](const FixtureCopy& f) {
             f.Write("ApplicationConfig/ApplicationConfig.json",
                     "{\n  \"type\": \"ApplicationProfile\",\n  \"appName\": \"TALMA_ONE\"}");
         },
         {"ApplicationConfig/ApplicationConfig.json:2:3: error: \"type\" must be "
          "\"ApplicationSettings\", not \"ApplicationProfile\""}},
        {"no profile for the edition",
         [](const FixtureCopy& f) {
             f.Write("ApplicationConfig/ApplicationConfig.json",
                     "{\"type\": \"ApplicationSettings\", \"appName\": \"TALMA_TWO\"}");
         },
         {"ApplicationConfig/ApplicationConfig.json:1:33: error: no ApplicationProfile for "
          "TALMA_TWO in ApplicationConfig"}},
        {"bad questions per chapter",
         [](const FixtureCopy& f) {
             f.Write("ApplicationConfig/TalmaOne.json",
                     "{\"type\": \"ApplicationProfile\", \"appName\": \"TALMA_ONE\",\n"
                     " \"questionsPerChapter\": 0}");
         },
         {"ApplicationConfig/ApplicationConfig.json:1:33: error: no ApplicationProfile for "
          "TALMA_ONE in ApplicationConfig",
          "ApplicationConfig/TalmaOne.json:2:2: error: \"questionsPerChapter\" must be a whole "
          "number of 1 or more"}},
        {"no database settings",
         [](const FixtureCopy& f) { f.Remove("Database/DatabaseSettings.json"); },
         {"Database/DatabaseSettings.json: error: missing: the app loads no content"}},
        {"a table without member, one naming no file, one not a path",
         [](const FixtureCopy& f) {
             f.Write("Database/DatabaseSettings.json",
                     "{\"type\": \"DatabaseSettings\",\n"
                     " \"AnswersClosed\": \"Database/AnswersClosed\",\n"
                     " \"Chapters\": \"Database/Hoofdstukken\",\n"
                     " \"Themes\": 7,\n"
                     " \"Questions\": \"../Questions\"}");
         },
         {"Database/DatabaseSettings.json:1:2: error: no \"AnswersOpen\" table: the app loads "
          "it empty",
          "Database/DatabaseSettings.json:3:2: error: \"Chapters\" names Database/Hoofdstukken, "
          "which has no .csv file",
          "Database/DatabaseSettings.json:4:2: error: \"Themes\" must be a resource path",
          "Database/DatabaseSettings.json:5:2: error: \"Questions\" names ../Questions, which "
          "leads outside the resources"}},
    };
    for (const auto& c : cases) {
        FixtureCopy fixture("clean");
        c.change(fixture);
        const auto report = CheckContent(host::Resources(fixture.root));
        // Lost tables make every later check find nothing; only the cause counts here.
        std::vector<std::string> lines;
        for (const auto& line : Lines(report))
            if (line.find(".json") != std::string::npos) lines.push_back(line);
        EXPECT_EQ(lines, c.expected) << c.name;
        EXPECT_GT(report.Errors(), 0u) << c.name;
    }
}

TEST(ContentCheck, TableLinkedFromOutsideTheRootIsRefused) {
    FixtureCopy fixture("clean");
    std::filesystem::rename(fixture.root / "Database/Themes.csv", fixture.base / "Themes.csv");
    std::filesystem::create_symlink(fixture.base / "Themes.csv",
                                    fixture.root / "Database/Themes.csv");
    const auto lines = Lines(CheckContent(host::Resources(fixture.root)));
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(
        has("Database/DatabaseSettings.json:6:5: error: \"Themes\" names "
            "Database/Themes, which has no .csv file"));
    EXPECT_TRUE(
        has("Database/Themes.csv: error: Resources: refused path "
            "\"Database/Themes.csv\": it leads outside the resources root."));
}

TEST(ContentCheck, TableNotInUtf8IsReported) {
    FixtureCopy fixture("clean");
    // "Crème" as a spreadsheet in a Dutch locale saves it: Windows-1252.
    fixture.Write("Database/Themes.csv", "1,Cr\xE8me,#336699,1\n");
    const auto lines = Lines(CheckContent(host::Resources(fixture.root)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "Database/Themes.csv:1:5: error: not UTF-8 text (a spreadsheet may have saved it as "
              "Windows-1252); save the table as UTF-8");
    fixture.Write("Database/Themes.csv", "1,\xC3\x89\xC3\xA9n \xF0\x9F\x98\x80,#336699,1\n");
    EXPECT_EQ(Lines(CheckContent(host::Resources(fixture.root))), std::vector<std::string>{});
}

TEST(ContentCheck, ShippedEditionsHaveNoProblems) {
    for (const char* edition : {"norda", "talma-one", "talma-two"}) {
        const auto root = std::filesystem::path(QUIZ_SOURCE_DIR) / "assets" / edition;
        ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
        EXPECT_EQ(Lines(CheckContent(host::Resources(root))), std::vector<std::string>{})
            << edition;
    }
}
