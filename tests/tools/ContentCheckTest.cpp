/*
 * Runs the content check on folders of tables, settings and pictures and compares its findings,
 * mostly as whole reports, with literal texts that give file, line and column. Most tests copy the
 * clean fixture, change a few cells and check the copy; ExpectCases does this for tables of cases.
 * An unexpected extra finding fails such a test as surely as a lost one. The expected places
 * depend on the exact rows of the fixture, so a row added there shifts many of them. The shipped
 * editions are checked as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Fixture.h"
#include "content/AppName.h"
#include "host/gui/TextGraphic.h"
#include "host/io/CsvReader.h"
#include "tools/ContentCheck.h"

using tools::CheckContent;
using tools::ContentReport;

namespace {

// Format gets an empty text here, so each line starts with the path inside the resources and does
// not depend on where the fixture copy lies.
std::vector<std::string> Lines(const ContentReport& report) {
    std::vector<std::string> lines;
    for (const auto& problem : report.problems) lines.push_back(problem.Format(""));
    return lines;
}

// Uses the fixture's own rules, which keeps the expected near words independent of the rules for
// the shipped editions.
ContentReport Check(const std::filesystem::path& root) {
    return CheckContent(host::Resources(root), FixtureRules());
}

}  // namespace

// The base for the tests that edit a copy: if this fails, their reports hold the same extra lines.
TEST(ContentCheck, CleanFixtureHasNoProblems) {
    const auto report = Check(FixtureCopy::Source("clean"));
    EXPECT_EQ(Lines(report), std::vector<std::string>{});
}

TEST(ContentCheck, BrokenFixtureReportsEveryProblemAtItsPlace) {
    const auto report = Check(FixtureCopy::Source("broken"));
    // The order is part of the expectation: by file name, then by line as a number (9 comes before
    // 10), then by column. A column is where the cell at fault starts, counted from 1, and a
    // finding about a whole row points at column 1. Of two rows with the same ID the later one is
    // reported and names the first.
    const std::vector<std::string> expected = {
        "ApplicationConfig/Other.json:2:2: error: \"appName\" must be one of NORDA, TALMA_ONE, "
        "TALMA_TWO",
        "Database/AnswersClosed.csv:7:3: error: option names question 999, which does not exist",
        "Database/AnswersClosed.csv:8:3: error: option of question 103, which is an open "
        "question: it is never used",
        "Database/AnswersClosed.csv:9:1: error: duplicate AnswerID 8 (first on line 8)",
        "Database/AnswersOpen.csv:5:7: warning: accepted answer \"pad\" is within 2 edits of Dutch "
        "words that the question does not accept: \"hard\", \"hand\"; a pupil who types one is "
        "judged right (make the question multiple choice)",
        "Database/AnswersOpen.csv:7:7: warning: accepted answer \"ja\" has 2 characters: every "
        "typed answer of two characters or fewer passes it",
        "Database/AnswersOpen.csv:9:7: warning: accepted answer \"Amsterdan\" of question 112 is "
        "1 edit from \"Amsterdam\" of question 111 (line 8) in the same theme: either answer "
        "passes for both",
        "Database/AnswersOpen.csv:10:4: error: accepted answer of question 100, which is a "
        "multiple-choice question: it is never used",
        "Database/Chapters.csv:1:1: warning: chapter 10 has 12 questions, fewer than twice its "
        "quiz "
        "of 7: a second try repeats questions",
        "Database/Chapters.csv:2:1: warning: chapter 11 has 0 questions, fewer than twice its quiz "
        "of 7: a second try repeats questions",
        "Database/Chapters.csv:2:15: error: chapter 11 names theme 9, which does not exist",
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
        "Database/Questions.csv:11:28: error: picture path \"..\\..\\geheim\" (key \"..\\.\") "
        "leads "
        "outside the resources",
        "Database/Themes.csv:1:1: warning: theme 1 has 12 questions; its practice test takes 15",
        "Database/Themes.csv:2:1: error: duplicate ThemeID 1 (first on line 1)",
        "Database/Themes.csv:3:1: warning: theme 2 has 0 questions; its practice test takes 15",
        "Database/Themes.csv:3:11: error: colour \"blauw\" is no colour such as \"#46802a\"",
    };
    EXPECT_EQ(Lines(report), expected);
    // The 25 lines above are 18 errors and 7 warnings; a line added there changes one of these
    // totals too.
    EXPECT_EQ(report.Errors(), 18u);
    EXPECT_EQ(report.Warnings(), 7u);
}

TEST(ContentCheck, ConfigurationProblems) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing and work only on the
        // copy they are given.
        void (*change)(const FixtureCopy&);
        std::vector<std::string> expected;
    } cases[] = {
        {"no settings",
         [](const FixtureCopy& f) { f.Remove("ApplicationConfig/ApplicationConfig.json"); },
         {"ApplicationConfig/ApplicationConfig.json: error: missing: the app cannot tell which "
          "edition it is and does not start"}},
        {"settings not JSON",
         [](const FixtureCopy& f) {
             // The text is 17 characters long and stops inside a string, so the parse error is at
             // column 18, one past its end. The expected line quotes the JSON library's message in
             // full.
             f.Write("ApplicationConfig/ApplicationConfig.json", "{\"type\": \"Applica");
         },
         {"ApplicationConfig/ApplicationConfig.json:1:18: error: invalid JSON: "
          "[json.exception.parse_error.101] parse error at line 1, column 18: syntax error while "
          "parsing value - invalid string: missing closing quote; last read: '\"Applica'"}},
        {"settings of another type",
         [](const FixtureCopy& f) {
             // The finding points at the key of the wrong member: "type" starts at column 3 of the
             // second line, after two blanks.
             f.Write("ApplicationConfig/ApplicationConfig.json",
                     "{\n  \"type\": \"ApplicationProfile\",\n  \"appName\": \"TALMA_ONE\"}");
         },
         {"ApplicationConfig/ApplicationConfig.json:2:3: error: \"type\" must be "
          "\"ApplicationSettings\", not \"ApplicationProfile\""}},
        {"no profile for the edition",
         [](const FixtureCopy& f) {
             // A known edition name, but the fixture has no profile for it. The finding is placed
             // at "appName", which starts at column 33, because that is the member that asks for
             // the profile.
             f.Write("ApplicationConfig/ApplicationConfig.json",
                     "{\"type\": \"ApplicationSettings\", \"appName\": \"TALMA_TWO\"}");
         },
         {"ApplicationConfig/ApplicationConfig.json:1:33: error: no ApplicationProfile for "
          "TALMA_TWO in ApplicationConfig"}},
        {"bad questions per chapter",
         [](const FixtureCopy& f) {
             // One wrong number gives two findings: a profile with 0 questions does not count as a
             // profile, so the edition is left without one as well.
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
             // Each table member is judged by itself, so one file gives four different findings.
             // "AnswersRefused" is left out too and gets no finding, because that table is
             // optional.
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
        // A new copy for each case, so a file removed by one is there again for the next.
        FixtureCopy fixture("clean");
        c.change(fixture);
        const auto report = Check(fixture.root);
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
    // The table moves beside the resources root and a link takes its place. The path inside the
    // root still exists, but it leads outside, so a check that looked at the name alone would
    // accept it.
    std::filesystem::rename(fixture.root / "Database/Themes.csv", fixture.base / "Themes.csv");
    std::filesystem::create_symlink(fixture.base / "Themes.csv",
                                    fixture.root / "Database/Themes.csv");
    const auto lines = Lines(Check(fixture.root));
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // Two findings are looked for: the settings name a table that counts as not there, and the
    // refusal tells why. Findings that follow from the lost themes are left open.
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
    const auto lines = Lines(Check(fixture.root));
    // Guards the access to the first line below; only that one is compared, as the damaged table
    // may cause more.
    ASSERT_FALSE(lines.empty());
    // The byte E8 alone is an accented e in Windows-1252. In UTF-8 it opens a sequence of three
    // bytes, which the "m" cannot continue. "1,Cr" fills columns 1 to 4, so the bad byte is at 5.
    EXPECT_EQ(lines[0],
              "Database/Themes.csv:1:5: error: not UTF-8 text (a spreadsheet may have saved it as "
              "Windows-1252); save the table as UTF-8");
    // Well-formed UTF-8 passes, with characters of two bytes and one of four.
    fixture.Write("Database/Themes.csv", "1,\xC3\x89\xC3\xA9n \xF0\x9F\x98\x80,#336699,1\n");
    EXPECT_EQ(Lines(Check(fixture.root)), std::vector<std::string>{});
}

// A table that is wrong throughout: the first hundred findings of the file
// are listed, one line stands for the rest, and every one is counted. A bad
// cell is quoted by its start.
TEST(ContentCheck, AFloodOfFindingsIsSummarisedAndLongCellsAreCut) {
    FixtureCopy fixture("clean");
    // A good first row keeps theme 1 in place for the fixture's chapters, so that the flood comes
    // from the rows added below.
    std::string themes = "1,Nederlands,#336699,1\n";
    // The IDs run from 10 to 1249 without a duplicate and none of them is 1, so each row has at
    // least its colour to report.
    for (int i = 0; i < 250; ++i) themes += "1" + std::to_string(i) + ",Thema,geen kleur,1\n";
    fixture.Write("Database/Themes.csv", themes);
    const auto report = Check(fixture.root);
    std::size_t listed = 0;
    std::vector<std::string> summaries;
    for (const auto& problem : report.problems) {
        // The limit holds for each file apart, so findings elsewhere must not be counted here.
        if (problem.file != "Database/Themes.csv") continue;
        if (problem.summary)
            summaries.push_back(problem.Format(""));
        else
            ++listed;
    }
    EXPECT_EQ(listed, tools::ContentReport::LISTED_PER_FILE);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(summaries[0].find("more findings in this file not listed"), std::string::npos)
        << summaries[0];
    // The total includes findings that are not listed: 250 bad colours at the least, far more than
    // the lines shown for the file.
    EXPECT_GE(report.Errors(), 250u);

    // The cell begins with a digit but is no integer, and it is 10001 bytes long. The finding
    // quotes its first CELL_EXCERPT_BYTES bytes and an ellipsis, and the whole line has to stay
    // below 300 bytes.
    const std::string longCell = "7" + std::string(10000, 'x');
    fixture.Write("Database/Themes.csv",
                  "1,Nederlands,#336699,1\n" + longCell + ",Thema,#336699,1\n");
    const auto lines = Lines(Check(fixture.root));
    const auto bad = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("not a 32-bit integer") != std::string::npos;
    });
    // Without this, a report that lacks the line would have the end iterator dereferenced below.
    ASSERT_NE(bad, lines.end());
    EXPECT_NE(bad->find("\"" + longCell.substr(0, host::CELL_EXCERPT_BYTES) + "\u2026\""),
              std::string::npos)
        << *bad;
    EXPECT_LT(bad->size(), 300u);
}

// Checks the real assets with the rules CheckContent takes when given none, so a change to an
// edition's tables can fail this test without any change to the code.
TEST(ContentCheck, ShippedEditionsHaveNoProblems) {
    for (content::AppName name : content::AllAppNames()) {
        const std::string edition = content::FolderName(name);
        const auto root = std::filesystem::path(QUIZ_SOURCE_DIR) / "assets" / edition;
        // Stops at a folder that is not there, so that a wrong source path is not taken for faulty
        // content.
        ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
        EXPECT_EQ(Lines(CheckContent(host::Resources(root))), std::vector<std::string>{})
            << edition;
    }
}

namespace {

// One change to a copy of the clean fixture: the one occurrence of `from` in `file` becomes `to`;
// without `from`, `to` is the whole new file.
struct Edit {
    const char* file;
    // Found by its text, so it has to match the fixture exactly, including quotes and line breaks.
    const char* from;
    std::string to;
};

// The edits of a case are made in order on one copy, so a later one works on the text the earlier
// ones left.
struct Case {
    const char* name;
    std::vector<Edit> edits;
    std::vector<std::string> expected;  // every line of the report
};

// The accepted answers of the clean fixture's open article question 104, on lines 5 and 6, and
// the real words near them that it refuses.
constexpr const char* ANSWERS_104 = "1040,104,lantaarn\n1041,104,de lantaarn";
// Ends with a line break, so taking it out leaves no blank row behind. ANSWERS_104 has none at its
// end, so the rows put in its place need none either.
constexpr const char* REFUSED_104 =
    "104001,104,landaard\n104002,104,Lankaan\n104003,104,lantaren\n104004,104,lanthaan\n";

// The real words near question 101's "fietsbel" that it refuses.
constexpr const char* REFUSED_101 =
    "101001,101,fietsbus\n101002,101,fietsdoel\n101003,101,fietsen\n101004,101,fietser\n101005,101,"
    "fietshelm\n101006,101,fietsje\n101007,101,fietsjes\n101008,101,fietsles\n101009,101,"
    "fietsnet\n101010,101,fietspet\n101011,101,fietsrek\n101012,101,fietste\n101013,101,"
    "fietsten\n101014,101,fietsweg\n101015,101,fietswiel\n101016,101,gietsel\n";

// Other answers for question 104: its refused forms go with the old ones.
void GiveOtherAnswers104(const FixtureCopy& fixture, std::string_view rows) {
    ASSERT_TRUE(fixture.Replace("Database/AnswersOpen.csv", ANSWERS_104, rows));
    // Left in place, the old refused forms could lie more than 2 edits from the new answers, and
    // each such form gets a warning of its own. A failed assertion leaves only this helper; the
    // caller still goes on to its comparison.
    ASSERT_TRUE(fixture.Replace("Database/AnswersRefused.csv", REFUSED_104, ""));
}

void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        FixtureCopy fixture("clean");
        for (const Edit& edit : c.edits) {
            // The null test comes first because a null pointer must not be compared as text.
            // ANSWERS_104 is recognised by its content and takes the question's refused forms out
            // with it. In the last branch, an edit that does not apply ends this function, so the
            // cases after it are not run.
            if (edit.from == nullptr)
                fixture.Write(edit.file, edit.to);
            else if (edit.from == std::string_view(ANSWERS_104))
                GiveOtherAnswers104(fixture, edit.to);
            else
                ASSERT_TRUE(fixture.Replace(edit.file, edit.from, edit.to)) << c.name;
        }
        // The whole report is compared, so a case with an empty list claims that its edits cause
        // no finding at all.
        EXPECT_EQ(Lines(Check(fixture.root)), c.expected) << c.name;
    }
}

Edit Answers104(std::string rows) {
    return {"Database/AnswersOpen.csv", ANSWERS_104, std::move(rows)};
}

std::string Big32(std::uint32_t v) {
    // Highest byte first, as PNG stores its numbers: 4096 becomes 00 00 10 00.
    return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// The start of a PNG file up to its IHDR chunk: all that the check reads.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The 13 is the length of the IHDR data: four bytes each for width and height and five more.
    // Those five hold zero bytes, so the string needs an explicit length or it would end at the
    // first of them. The checksum is written as 0, which the check does not mind.
    return std::string("\x89PNG\r\n\x1A\n", 8) + Big32(13) + "IHDR" + Big32(width) + Big32(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + Big32(0);
}

// The start of a JPEG file up to its baseline frame header.
std::string JpegHeader(int width, int height) {
    // The 11 is the segment's length and counts its own two bytes: 2, then 1 for the precision, 2
    // for the height, 2 for the width, 1 for the number of components and 3 for the one component.
    // Height comes before width, the other way round from PNG: 4097 by 300 gives 1, 44 and then
    // 16, 1.
    const std::string frame = {char(0xFF),
                               char(0xC0),
                               0,
                               11,
                               8,
                               char(height >> 8),
                               char(height & 0xFF),
                               char(width >> 8),
                               char(width & 0xFF),
                               1,
                               1,
                               0x11,
                               0};
    // A short segment stands before the frame, so the reader has to skip it by its length to reach
    // the size. The explicit 8 keeps the zero bytes.
    return std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) + frame;
}

}  // namespace

TEST(ContentCheck, TypedAnswersThatWrongAnswersPass) {
    const std::string nearWord =
        " is within 2 edits of Dutch words that the question does not accept: ";
    const std::string judged =
        "; a pupil who types one is judged right (make the question multiple choice)";
    ExpectCases({
        {"a short word near unaccepted words, nearest and same length first",
         {Answers104("1040,104,hond\n1041,104,de hond")},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"hond\"" + nearWord +
          "\"bond\", \"hand\", \"hard\"" + judged}},
        {"every near word accepted",
         {Answers104("1040,104,hond\n1041,104,bond\n1042,104,hand\n1043,104,hard")},
         {}},
        // The rule for answers of any length names it instead.
        {"longer than five units",
         {Answers104("1040,104,hardst")},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"hardst\" of question 104 "
          "is within 2 edits of real words it does not accept: \"hard\"; accept those that are "
          "right, refuse the others (the AnswersRefused table), or make the question multiple "
          "choice"}},
        {"a listed word in another case is the answer itself", {Answers104("1040,104,lamp")}, {}},
        {"a year",
         {Answers104("1040,104,1953\n1041,104,in 1953")},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"1953\" is a number: typing "
          "errors reach other numbers (\"1954\" is judged right); make the question multiple "
          "choice"}},
        {"a fraction",
         {Answers104("1040,104,3/9")},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"3/9\" is a number: typing "
          "errors reach other numbers (\"3/8\" is judged right); make the question multiple "
          "choice"}},
        {"two characters: that warning only",
         {Answers104("1040,104,ha")},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"ha\" has 2 characters: every "
          "typed answer of two characters or fewer passes it"}},
        {"a Dutch theme knows no English words", {Answers104("1040,104,dog")}, {}},
        {"the theme's language decides",
         {Answers104("1040,104,dog"), {"Database/Themes.csv", "1,Nederlands,", "1,Engels,"}},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"dog\" is within 2 edits of "
          "English words that the question does not accept: \"dig\", \"log\"" +
          judged}},
    });
}

TEST(ContentCheck, MissingWordListIsReportedOnce) {
    FixtureCopy fixture("clean");
    // Both answers are short enough to need the word list, yet the report must name the unreadable
    // list once and not for each answer.
    GiveOtherAnswers104(fixture, "1040,104,lamp\n1041,104,dak");
    // A copy of the rules, so the changed path stays within this test.
    auto rules = FixtureRules();
    rules.languages["nl"].wordList = fixture.base / "geen-woorden";
    const auto lines = Lines(CheckContent(host::Resources(fixture.root), rules));
    EXPECT_EQ(lines, std::vector<std::string>{
                         (fixture.base / "geen-woorden").string() +
                         ": error: cannot read the Dutch word list (install the package wdutch): "
                         "short typed answers of Dutch questions are not checked against real "
                         "words"});
}

TEST(ContentCheck, AnswersGivenAwayByOtherQuestionsOfTheTheme) {
    const std::string drawn = ", which the same theme's quizzes can draw with it";
    // These places are part of the expected text, so they follow the fixture's rows: "1010,101,"
    // takes nine columns and the answer starts at 10.
    const std::string fiets = "an accepted answer of question 101 (Database/AnswersOpen.csv:1:10)";
    const std::string appel = "the right option of question 100 (Database/AnswersClosed.csv:2:10)";
    const char* questions = "Database/Questions.csv";
    const char* options = "Database/AnswersClosed.csv";
    const char* text102 = "Noem woord 2,";
    // Written as in the CSV file: the cell is quoted because it holds a line break, and a doubled
    // quote stands for one. The texts put in its place need no quoting.
    const char* article104 = "\"Het regent.\nHet waait \"\"hard\"\".\"";
    // An answer is given away only as a whole word, whatever its case, in another question of the
    // same theme, and only from four characters on: "uil" is passed over. If two accepted forms
    // fit, the longer is named, so "de fietsbel" wins over "fietsbel". An article that also names
    // a wrong option does not point to the right one, and an option that merely equals another
    // question's right option is allowed, while one that says more about it is not. The added
    // theme 2 is tiny, hence its own two size warnings.
    ExpectCases({
        {"the longest accepted form, in another question's text",
         {{questions, text102, "Noem woord 2 naast de fietsbel,"}},
         {"Database/Questions.csv:3:18: warning: the text of question 102 gives away \"de "
          "fietsbel\", an accepted answer of question 101 (Database/AnswersOpen.csv:2:10)" +
          drawn}},
        {"in another case",
         {{questions, text102, "Noem woord 2: FIETSBEL?,"}},
         {"Database/Questions.csv:3:18: warning: the text of question 102 gives away "
          "\"fietsbel\", " +
          fiets + drawn}},
        {"inside a longer word", {{questions, text102, "Noem woord 2: fietsbellen,"}}, {}},
        {"in its own question", {{questions, "Noem woord 1,", "Noem woord 1 (fietsbel),"}}, {}},
        {"shorter than four characters",
         {{"Database/AnswersOpen.csv", "1010,101,fietsbel\n1011,101,de fietsbel", "1010,101,uil"},
          {"Database/AnswersRefused.csv", REFUSED_101, ""},
          {questions, text102, "Noem woord 2 (uil),"}},
         {}},
        {"a right option stated in an article",
         {{questions, article104, "Zij eet appel1."}},
         {"Database/Questions.csv:5:51: warning: the article of question 104 gives away "
          "\"appel1\", " +
          appel + drawn}},
        {"an article naming a wrong option beside it",
         {{questions, article104, "appel1 of appel2?"}},
         {}},
        {"an article the app does not show",
         {{questions, "Noem woord 5,,,", "Noem woord 5,Titel,appel1,"}},
         {}},
        {"an open answer among the options of another question",
         {{options, "1030,103,tafel0", "1030,103,een fietsbel"},
          {options, "1032,103,tafel2", "1032,103,geen fietsbel"}},
         {"Database/AnswersClosed.csv:4:10: warning: an option of question 103 gives away "
          "\"fietsbel\", " +
              fiets + drawn,
          // A pupil who writes that option at question 101 is judged right.
          "Database/AnswersOpen.csv:2:10: warning: accepted answer \"de fietsbel\" of question 101 "
          "is within 2 edits of other terms of the edition: \"een fietsbel\" (option of "
          "question 103, Database/AnswersClosed.csv:4:10); a pupil who gives one of them is "
          "judged right"}},
        {"a right option that is only an option elsewhere",
         {{options, "1030,103,tafel0", "1030,103,appel1"}},
         {}},
        {"a right option stated by an option elsewhere",
         {{options, "1030,103,tafel0", "1030,103,appel1 is rood"}},
         {"Database/AnswersClosed.csv:4:10: warning: an option of question 103 gives away "
          "\"appel1\", " +
          appel + drawn}},
        {"a question of another theme",
         {{"Database/Themes.csv", nullptr, "1,Nederlands,#336699,1\n2,Verkeer,#336699,2\n"},
          {"Database/Chapters.csv", "12,Lezen,1,3", "12,Lezen,1,3\n13,Fietsen,2,4"},
          {questions, "114,12,standaard,Noem woord 14,,,,,15,open,Uitleg bij vraag 114.",
           "114,12,standaard,Noem woord 14,,,,,15,open,Uitleg bij vraag 114.\n115,13,standaard,"
           "Waar staat de fietsbel?,,,,,16,open,Uitleg bij vraag 115."},
          {"Database/AnswersOpen.csv", "1141,114,de paraplu",
           "1141,114,de paraplu\n1150,115,in "
           "het fietsenrek"}},
         {"Database/Chapters.csv:4:1: warning: chapter 13 has 1 question, fewer than twice its "
          "quiz of 2: a second try repeats questions",
          "Database/Themes.csv:2:1: warning: theme 2 has 1 questions; its practice test takes "
          "15"}},
    });
}

// Exactly twice the quiz is enough. With quizzes of 3 a chapter needs 6 questions, so chapter 11
// just passes while 10 and 12, with 5 and 4, do not; with quizzes of 2 the 4 questions of chapter
// 12 are just enough.
TEST(ContentCheck, ChaptersNeedTwiceTheirQuiz) {
    // The clean chapters hold 5, 6 and 4 questions; quizzes of 2 fit all, quizzes of 3 only 6.
    ExpectCases({
        {"quizzes of 3",
         {{"ApplicationConfig/TalmaOne.json", "\"questionsPerChapter\": 2",
           "\"questionsPerChapter\": 3"}},
         {"Database/Chapters.csv:1:1: warning: chapter 10 has 5 questions, fewer than twice its "
          "quiz of 3: a second try repeats questions",
          "Database/Chapters.csv:3:1: warning: chapter 12 has 4 questions, fewer than twice its "
          "quiz of 3: a second try repeats questions"}},
    });
}

TEST(ContentCheck, QuestionsWithoutAnExplanationWarn) {
    const std::string none =
        " has no explanation (the last column, Explanation): after an "
        "answer the pupil sees no \"Uitleg\"";
    const char* questions = "Database/Questions.csv";
    // Without the column there is no cell to point at, so the finding is at the start of the row;
    // an empty cell is reported at its own place, column 42. A cell of blanks counts as empty even
    // when quoted.
    ExpectCases({
        {"no column",
         {{questions, ",open,Uitleg bij vraag 101.", ",open"}},
         {"Database/Questions.csv:2:1: warning: question 101" + none}},
        {"an empty cell",
         {{questions, ",Uitleg bij vraag 101.", ","}},
         {"Database/Questions.csv:2:42: warning: question 101" + none}},
        {"only blanks, quoted",
         {{questions, ",Uitleg bij vraag 101.", ",\"  \""}},
         {"Database/Questions.csv:2:42: warning: question 101" + none}},
        {"quoted, with a comma and a line break",
         {{questions, ",Uitleg bij vraag 101.", ",\"Eerst, en\ndan\""}},
         {}},
    });

    // An edition whose explanations are still being written is spared, and only that one.
    FixtureCopy fixture("clean");
    ASSERT_TRUE(fixture.Replace(questions, ",open,Uitleg bij vraag 101.", ",open"));
    tools::ContentCheckRules rules = FixtureRules();
    // The fixture is TALMA_ONE, so sparing another edition leaves the warning in place; naming
    // TALMA_ONE itself below silences it.
    rules.explanationsPending = {"TALMA_TWO"};
    EXPECT_EQ(Lines(CheckContent(host::Resources(fixture.root), rules)),
              std::vector<std::string>{"Database/Questions.csv:2:1: warning: question 101" + none});
    rules.explanationsPending = {"TALMA_ONE"};
    EXPECT_EQ(Lines(CheckContent(host::Resources(fixture.root), rules)),
              std::vector<std::string>{});
}

TEST(ContentCheck, APictureDescriptionBelongsToAPictureQuestion) {
    const char* questions = "Database/Questions.csv";
    // The description is the cell after the explanation. The explanation starts at column 42 and
    // is 21 characters long, so with the comma at 63 the description starts at 64. Blanks count as
    // no description and are accepted on any of these questions.
    ExpectCases({
        {"on the picture question",
         {{questions, "Uitleg bij vraag 100.", "Uitleg bij vraag 100.,\"Een boek, open.\""}},
         {}},
        {"blank on another question",
         {{questions, "Uitleg bij vraag 101.", "Uitleg bij vraag 101.,  "}},
         {}},
        {"on a question without a picture",
         {{questions, "Uitleg bij vraag 101.", "Uitleg bij vraag 101.,Een boek"}},
         {"Database/Questions.csv:2:64: warning: question 101 has a picture description "
          "(column 12, ImageDescription) but is no \"afbeelding\" question: nobody is shown it"}},
    });
}

TEST(ContentCheck, AnExplanationTooLongToShowWarns) {
    const char* questions = "Database/Questions.csv";
    // The limit counts bytes and includes its last one, and each x is one byte. The expected
    // message spells out 4097 and 4096, so it has to change together with the constant.
    const std::string longest(host::TextGraphic::MAX_TEXT_BYTES, 'x');
    ExpectCases({
        {"as long as the app shows", {{questions, "Uitleg bij vraag 101.", longest}}, {}},
        {"one byte more",
         {{questions, "Uitleg bij vraag 101.", longest + "x"}},
         {"Database/Questions.csv:2:42: warning: a text of 4097 bytes; the app shows only its "
          "first 4096"}},
    });
}

TEST(ContentCheck, TypedAnswersATeacherJudgesOtherwise) {
    const char* options = "Database/AnswersClosed.csv";
    const std::string lower =
        " edits from every accepted answer, so a pupil who types without capitals has fewer "
        "typing errors left; accept ";
    const std::string judged = "; a pupil who gives one of them is judged right";
    // An answer may be missed by two edits. "Grote Markt" typed in lower case uses up both, so its
    // lower-case form is asked for; "Lantaarn" loses one and passes. Other terms follow the same
    // limit: "alleseter" is two edits from "vleeseter", "planteneter" is more. Names are judged
    // word by word, so "spiegels" in a chapter name is found near "spiegel". "zeilbot" is one edit
    // from "zeilboot": in the same chapter it is reported both as a shown answer and as a near
    // term, in another chapter only as a near term.
    ExpectCases({
        {"two capitals cost two edits in lower case",
         {Answers104("1040,104,Grote Markt")},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"Grote Markt\" of question "
          "104: its lower-case form \"grote markt\" is 2" +
          lower + "\"grote markt\" too"}},
        {"the lower-case form accepted",
         {Answers104("1040,104,Grote Markt\n1041,104,grote markt")},
         {}},
        {"one capital costs one edit", {Answers104("1040,104,Lantaarn")}, {}},
        {"an option of another question two edits away",
         {Answers104("1040,104,vleeseter"), {options, "1060,106,brood0", "1060,106,alleseter"}},
         {"Database/AnswersOpen.csv:5:10: warning: accepted answer \"vleeseter\" of question 104 "
          "is within 2 edits of other terms of the edition: \"alleseter\" (option of question "
          "106, Database/AnswersClosed.csv:7:10)" +
          judged}},
        {"that term accepted too: only the older giveaway finding stays",
         {Answers104("1040,104,vleeseter\n1041,104,alleseter"),
          {options, "1060,106,brood0", "1060,106,alleseter"}},
         {"Database/AnswersClosed.csv:7:10: warning: an option of question 106 gives away "
          "\"alleseter\", an accepted answer of question 104 (Database/AnswersOpen.csv:6:10), "
          "which the same theme's quizzes can draw with it"}},
        {"three edits away",
         {Answers104("1040,104,vleeseter"), {options, "1060,106,brood0", "1060,106,planteneter"}},
         {}},
        {"a chapter name holding an answer within two edits",
         {{"Database/Chapters.csv", "12,Lezen,", "12,Lezen en spiegels,"}},
         {"Database/Chapters.csv:3:4: warning: chapter name \"Lezen en spiegels\" holds "
          "\"spiegels\", which passes for \"spiegel\", an accepted answer of question 111 "
          "(Database/AnswersOpen.csv:15:10): the header above the question gives it away"}},
        {"a theme name holding an answer with its article",
         {{"Database/Themes.csv", "1,Nederlands,", "1,Onder de spiegel,"}},
         {"Database/Themes.csv:1:3: warning: theme name \"Onder de spiegel\" holds \"spiegel\", "
          "which passes for \"spiegel\", an accepted answer of question 111 "
          "(Database/AnswersOpen.csv:15:10): the header above the question gives it away"}},
        {"a name holding a word three edits from the answer",
         {{"Database/Chapters.csv", "12,Lezen,", "12,Lezen in spelen,"}},
         {}},
        {"a right option shown in the chapter of an open question it passes for",
         {{options, "1121,112,molen1", "1121,112,zeilbot"}},
         {"Database/AnswersClosed.csv:14:10: warning: the right answer \"zeilbot\" shown after "
          "question 112 (\"Goed antwoord\") passes at question 113 of the same chapter (accepted "
          "answer \"zeilboot\", Database/AnswersOpen.csv:17:10)",
          "Database/AnswersOpen.csv:17:10: warning: accepted answer \"zeilboot\" of question 113 "
          "is within 2 edits of other terms of the edition: \"zeilbot\" (option of question 112, "
          "Database/AnswersClosed.csv:14:10)" +
              judged}},
        {"the same right option in another chapter",
         {{options, "1091,109,muis1", "1091,109,zeilbot"}},
         {"Database/AnswersOpen.csv:17:10: warning: accepted answer \"zeilboot\" of question 113 "
          "is within 2 edits of other terms of the edition: \"zeilbot\" (option of question 109, "
          "Database/AnswersClosed.csv:11:10)" +
          judged}},
    });
}

TEST(ContentCheck, AnswersNearRealWordsOfAnyLengthUnlessAcceptedRefusedOrFormsOfThemselves) {
    // Takes new rules at every call, so an edition marked as pending in one call is not pending in
    // the next.
    const auto check = [](const FixtureCopy& fixture, bool pending = false) {
        tools::ContentCheckRules rules = FixtureRules();
        if (pending) rules.realWordsPending.insert("TALMA_ONE");
        return Lines(CheckContent(host::Resources(fixture.root), rules));
    };
    FixtureCopy fixture("clean");
    // The word list holds "vogelnet", one edit from question 105's "vogelnest" and refused
    // there, and "vogelnesten", its plural: a form of the answer itself, not another word.
    EXPECT_EQ(check(fixture), std::vector<std::string>{});
    // The steps from here on build on the same copy. With the refused row gone, "vogelnet" is
    // neither accepted nor refused and is reported; marking the edition as pending hides that, and
    // accepting the word settles it.
    ASSERT_TRUE(fixture.Replace("Database/AnswersRefused.csv", "105003,105,vogelnet\n", ""));
    EXPECT_EQ(check(fixture),
              std::vector<std::string>{
                  "Database/AnswersOpen.csv:7:10: warning: accepted answer \"vogelnest\" of "
                  "question 105 is within 2 edits of real words it does not accept: "
                  "\"vogelnet\"; accept those that are right, refuse the others (the "
                  "AnswersRefused table), or make the question multiple choice"});
    EXPECT_EQ(check(fixture, true), std::vector<std::string>{});
    ASSERT_TRUE(fixture.Replace("Database/AnswersOpen.csv", "1051,105,het vogelnest",
                                "1051,105,het vogelnest\n1052,105,vogelnet"));
    EXPECT_EQ(check(fixture), std::vector<std::string>{});
}

TEST(ContentCheck, RefusedFormsThatDoNothingOrRefuseTheAnswer) {
    const std::string at = "Database/AnswersRefused.csv:";
    // Forms are compared without regard to case, so "Het Vogelnest" meets the accepted "het
    // vogelnest". That edit also removes the refusal of "vogelnet", and so the near-word warning
    // comes back as a second finding. "zaklamp" is out of reach of every accepted answer, so
    // refusing it changes nothing.
    ExpectCases({
        {"a refused form that is also accepted",
         {{"Database/AnswersRefused.csv", "105003,105,vogelnet", "105003,105,Het Vogelnest"}},
         {"Database/AnswersOpen.csv:7:10: warning: accepted answer \"vogelnest\" of question "
          "105 is within 2 edits of real words it does not accept: \"vogelnet\"; accept those "
          "that are right, refuse the others (the AnswersRefused table), or make the question "
          "multiple choice",
          at + "107:12: warning: refused form \"Het Vogelnest\" of question 105 is also an "
               "accepted answer: a pupil who gives it is judged wrong"}},
        {"a refused form no typing error reaches",
         {{"Database/AnswersRefused.csv", "105003,105,vogelnet",
           "105003,105,vogelnet\n105004,105,zaklamp"}},
         {at + "108:12: warning: refused form \"zaklamp\" of question 105 is more than 2 edits "
               "from every accepted answer (case ignored): it is judged wrong anyway; leave it "
               "out"}},
        {"a refused form of a multiple-choice question",
         {{"Database/AnswersRefused.csv", "105003,105,vogelnet",
           "105003,105,vogelnet\n109001,109,muis0"}},
         {at + "108:8: error: refused form of question 109, which is a multiple-choice question: "
               "it is never used"}},
    });
}

TEST(ContentCheck, PicturesAsTheQuestionScreenLoadsThem) {
    // The comma belongs to the text that is replaced, so the whole cell is matched and not the
    // beginning of a longer path; the lambda puts it back.
    const char* path = "Pictures\\boek,";
    const auto picture = [&](std::string written) {
        return Edit{"Database/Questions.csv", path, written + ","};
    };
    const std::string at = "Database/Questions.csv:1:56: ";
    // The path is turned into a key before the search: a leading "/:/", a doubled separator and
    // the extension drop out, and the last separator is written as a backslash, so
    // "/:/Pictures/taart.png" gives "Pictures\taart". The extension in the table therefore does
    // not decide which file is found. A side of 4096 pixels is still shown, and one side of 4097
    // is enough for a warning even if the other is 300. Size problems are warnings, an unreadable
    // header is an error.
    ExpectCases({
        {"a path as the app's own tables write it", {picture("/:/Pictures/boek.png")}, {}},
        {"a folder path with an extension", {picture("Pictures/boek.png")}, {}},
        {"doubled separators and another extension", {picture("Pictures//boek.jpg")}, {}},
        {"a missing picture",
         {picture("/:/Pictures/taart.png")},
         {at + "error: picture path \"/:/Pictures/taart.png\" (key \"Pictures\\taart\") "
               "resolves to no .png or .jpg file inside the resources"}},
        {"a path out of the resources",
         {picture("../../geheim.png")},
         {at + "error: picture path \"../../geheim.png\" (key \"../..\\geheim\") leads outside "
               "the resources"}},
        {"the largest picture the app shows",
         {{"Pictures/boek.png", nullptr, PngHeader(4096, 4096)}},
         {}},
        {"a huge PNG",
         {{"Pictures/boek.png", nullptr, PngHeader(27000, 27000)}},
         {at + "warning: picture Pictures/boek.png is 27000 x 27000 pixels; the app shows only "
               "pictures of 1 to 4096 pixels a side"}},
        {"one side too long in a JPEG",
         {{"Pictures/foto.jpg", nullptr, JpegHeader(4097, 300)}, picture("Pictures\\foto")},
         {at + "warning: picture Pictures/foto.jpg is 4097 x 300 pixels; the app shows only "
               "pictures of 1 to 4096 pixels a side"}},
        {"not a picture",
         {{"Pictures/boek.png", nullptr, "geen plaatje"}},
         {at + "error: picture Pictures/boek.png has no PNG or JPEG header that the app can "
               "read"}},
    });
}

// Each place is the first character that cannot be read: after the closing quote of "100" in
// columns 1 to 5 the x is at 6, and "10,Spelling,1," takes 14 columns, so "een" starts at 15. A
// row with semicolons holds no comma at all and is reported as a whole at column 1. One line per
// case is expected, although the emptied tables leave many IDs in the others without a partner.
TEST(ContentCheck, TableTheAppCannotLoadGivesNoLinkFindings) {
    // The app loads such a table empty; what the other tables say about it would only repeat
    // the one cause.
    ExpectCases({
        {"unreadable questions",
         {{"Database/Questions.csv", "100,10,afbeelding", "\"100\"x,10,afbeelding"}},
         {"Database/Questions.csv:1:6: error: cannot read the table: text after the closing "
          "quote of a cell: \"\"100\"x\" (the app cannot load this table)"}},
        {"a chapter with a bad integer",
         {{"Database/Chapters.csv", "10,Spelling,1,1", "10,Spelling,1,een"}},
         {"Database/Chapters.csv:1:15: error: not a 32-bit integer: \"een\" (the app cannot load "
          "this table)"}},
        {"a theme row separated by semicolons",
         {{"Database/Themes.csv", "1,Nederlands,#336699,1", "1;Nederlands;#336699;1"}},
         {"Database/Themes.csv:1:1: error: row looks semicolon-separated (as a spreadsheet in a "
          "Dutch locale saves it); the table must be comma-separated"}},
        {"an option with a bad question id",
         {{"Database/AnswersClosed.csv", "1001,100,", "1001,honderd,"}},
         {"Database/AnswersClosed.csv:2:6: error: not a 32-bit integer: \"honderd\" (the app "
          "cannot load this table)"}},
    });
}
