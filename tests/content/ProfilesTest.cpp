/*
 * Writes JSON and CSV files into a temporary resource folder and checks what the edition profiles,
 * the application settings, the database settings and the manager make of them. The fixture
 * installs that folder as the current Resources for the profile and settings lookups, while the
 * database tests pass a Resources on the same root to DatabaseSettings::Load. ApplicationSettings
 * keeps one instance for the whole process, so it is forgotten around each test. Several tests
 * compare the full list of error messages, so an extra message or another order fails them as
 * well.
 */
#include <gtest/gtest.h>

#include "TempResources.h"
#include "content/ApplicationProfile.h"
#include "content/ApplicationSettings.h"
#include "content/DatabaseManager.h"
#include "content/DatabaseSettings.h"
#include "host/core/Log.h"

using namespace content;
using host::LogCapture;
using host::LogLevel;

namespace {

class Profiles : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance kept from earlier code would be returned without reading this test's folder.
        ApplicationSettings::ForgetInstance();
        host::Resources::SetCurrent(std::make_shared<host::Resources>(dir.root));
    }
    void TearDown() override {
        ApplicationSettings::ForgetInstance();
        // The fixture's folder object is destroyed after TearDown, so the current Resources is
        // detached from it first.
        host::Resources::SetCurrent(nullptr);
    }
    // GoogleTest builds a new fixture object for each test, so files written by one test go
    // through that test's own folder object.
    TempResources dir;
};

}  // namespace

TEST_F(Profiles, GetReadsTheFolderAfreshAndTakesTheFirstInFileNameOrder) {
    // Shares the folder and the appName with the profiles below, but its type differs, so it must
    // not be taken for a profile.
    dir.Write("ApplicationConfig/ApplicationConfig.json",
              R"({"type": "ApplicationSettings", "appName": "TALMA_ONE"})");
    dir.Write(
        "ApplicationConfig/b.json",
        R"({"type": "ApplicationProfile", "appName": "TALMA_ONE", "questionsPerChapter": 5})");
    // A second profile for the same edition: b.json comes before c.json, so the value 5 must win
    // over 9.
    dir.Write(
        "ApplicationConfig/c.json",
        R"({"type": "ApplicationProfile", "appName": "TALMA_ONE", "questionsPerChapter": 9})");
    // Starts with a UTF-8 byte order mark, which the reader has to skip, and leaves out
    // questionsPerChapter, so the default of 7 applies.
    dir.Write("ApplicationConfig/a.json",
              "\xEF\xBB\xBF{\"type\": \"ApplicationProfile\", \"appName\": \"NORDA\", "
              "\"icon\": \"Icons/norda\", \"databaseSettings\": \"Database/DatabaseSettings\"}");
    LogCapture log;
    const auto talma = ApplicationProfile::Get(AppName::TALMA_ONE);
    ASSERT_TRUE(talma);
    EXPECT_EQ(talma->questionsPerChapter, 5);
    const auto norda = ApplicationProfile::Get(AppName::NORDA);
    ASSERT_TRUE(norda);
    EXPECT_EQ(norda->questionsPerChapter, 7);
    EXPECT_EQ(norda->icon, "Icons/norda");
    EXPECT_EQ(norda->databaseSettings, "Database/DatabaseSettings");
    // Neither the duplicate profile, the byte order mark nor the settings file among the profiles
    // is worth a message.
    EXPECT_TRUE(log.Records().empty());

    // Nothing is cached between calls.
    dir.Write(
        "ApplicationConfig/b.json",
        R"({"type": "ApplicationProfile", "appName": "TALMA_ONE", "questionsPerChapter": 6})");
    EXPECT_EQ(ApplicationProfile::Get(AppName::TALMA_ONE)->questionsPerChapter, 6);

    EXPECT_FALSE(ApplicationProfile::Get(AppName::TALMA_TWO));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "No ApplicationProfile for TALMA_TWO in ApplicationConfig."));
}

TEST_F(Profiles, MalformedProfilesAreLoggedAndPassedOver) {
    // Edition names are matched with their case, so "norda" is not NORDA.
    dir.Write("ApplicationConfig/1.json", R"({"type": "ApplicationProfile", "appName": "norda"})");
    // A number in quotes is refused, not converted.
    dir.Write("ApplicationConfig/2.json",
              R"({"type": "ApplicationProfile", "appName": "NORDA", "questionsPerChapter": "7"})");
    // The text stops after 42 characters, so the parser reports the position just past its end,
    // 1:43.
    dir.Write("ApplicationConfig/3.json", R"({"type": "ApplicationProfile", "appName": )");
    dir.Write("ApplicationConfig/4.json",
              R"({"type": "ApplicationProfile", "appName": "NORDA", "questionsPerChapter": 8})");
    LogCapture log;
    const auto norda = ApplicationProfile::Get(AppName::NORDA);
    ASSERT_TRUE(norda);
    // Only 4.json is usable; the three before it, each broken in its own way, must not end the
    // search.
    EXPECT_EQ(norda->questionsPerChapter, 8);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    // The unreadable file is reported when the folder is read, before the others are judged.
    EXPECT_TRUE(errors[0].starts_with("Resources: ApplicationConfig/3.json:1:43: invalid JSON"))
        << errors[0];
    // The files that do parse are judged in file name order, so 1.json comes before 2.json.
    EXPECT_EQ(errors[1],
              "ApplicationConfig/1.json: \"appName\" must be one of NORDA, TALMA_ONE, TALMA_TWO.");
    EXPECT_EQ(errors[2],
              "ApplicationConfig/2.json: \"questionsPerChapter\" must be a whole number of 1 or "
              "more.");
}

TEST_F(Profiles, SettingsLoadOnceAndRetryWhileMissing) {
    LogCapture log;
    // A failed load is not remembered: the call returns null, logs the path it tried, and leaves
    // the next call free to try again.
    EXPECT_EQ(ApplicationSettings::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "No ApplicationSettings at ApplicationConfig/ApplicationConfig."));

    dir.Write("ApplicationConfig/ApplicationConfig.json",
              R"({"type": "ApplicationSettings", "appName": "TALMA_TWO"})");
    const ApplicationSettings* first = ApplicationSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->appName, AppName::TALMA_TWO);

    // Loaded once: the file is not read again.
    dir.Remove("ApplicationConfig/ApplicationConfig.json");
    EXPECT_EQ(ApplicationSettings::Instance(), first);
    // With the file gone, a null result below proves that the instance was really dropped and the
    // folder consulted again.
    ApplicationSettings::ForgetInstance();
    EXPECT_EQ(ApplicationSettings::Instance(), nullptr);
}

TEST_F(Profiles, DatabaseSettingsReadTheirTables) {
    // One member for each case: AnswersClosed is good, Chapters names a missing file, Themes is
    // not a string, Questions names an empty file, and AnswersOpen is left out.
    dir.Write("Database/DatabaseSettings.json",
              R"({"type": "DatabaseSettings", "AnswersClosed": "Database/AnswersClosed",
                  "Chapters": "Database/Hoofdstukken", "Themes": 3,
                  "Questions": "Database/Questions"})");
    dir.Write("Database/AnswersClosed.csv",
              "\xEF\xBB\xBF"
              "1,2,x,1\n");
    dir.Write("Database/Questions.csv", "");
    LogCapture log;
    const auto settings = DatabaseSettings::Load(host::Resources(dir.root));
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->AnswersClosed);
    // The Resources given to Load was a temporary and is gone by now, so a table must be readable
    // without referring to it.
    const auto closed = settings->AnswersClosed->Read();
    ASSERT_TRUE(closed);
    // The byte order mark is not part of the text; left in, it would stick to the first cell.
    EXPECT_EQ(closed->Text(), "1,2,x,1\n");
    EXPECT_EQ(settings->AnswersClosed->path, "Database/AnswersClosed");
    // All three are unset, but only the two faulty members are logged below; a member that is
    // simply left out gives no error here.
    EXPECT_FALSE(settings->AnswersOpen);
    EXPECT_FALSE(settings->Chapters);
    EXPECT_FALSE(settings->Themes);
    // An empty file still exists, so its table is set.
    ASSERT_TRUE(settings->Questions);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Database/DatabaseSettings.json: member \"Chapters\" names "
                  "Database/Hoofdstukken, which does not exist.",
                  "Database/DatabaseSettings.json: member \"Themes\" is not a resource path."}));
    // Without a settings file the result is null, not settings with every table unset.
    EXPECT_EQ(DatabaseSettings::Load(host::Resources(dir.root / "nergens")), nullptr);
}

TEST_F(Profiles, TheManagerReadsTheNamedTablesWhenItLoads) {
    dir.Write("Database/DatabaseSettings.json",
              R"({"type": "DatabaseSettings", "Themes": "Database/Themes",
                  "Chapters": "Database/Chapters", "Questions": "Database/Questions"})");
    dir.Write("Database/Themes.csv", "1,Oud,#000000,1\n");
    dir.Write("Database/Chapters.csv", "10,Kaarten,1,1\n");
    dir.Write("Database/Questions.csv", "100,10,standaard,Waar?,,,,,1,open\n");
    auto settings = DatabaseSettings::Load(host::Resources(dir.root));
    ASSERT_TRUE(settings);
    // Changed and removed after the settings were read, before the load.
    dir.Write("Database/Themes.csv", "1,Nieuw,#000000,1\n");
    dir.Remove("Database/Chapters.csv");
    DatabaseManager db;
    db.databaseSettings = std::move(settings);
    // Capture starts after the settings were read, so the list below holds only what came later.
    LogCapture log;
    db.Awake();
    // The settings can go once Awake has run; the records checked below must not depend on them.
    db.databaseSettings.reset();
    ASSERT_EQ(db.ThemeEntries().size(), 1u);
    // The name written after the settings were read shows that table text is fetched in Awake.
    EXPECT_EQ(db.ThemeEntries()[0]->Name, "Nieuw");
    EXPECT_TRUE(db.ChapterEntries().empty());
    // The question loads although the table with its chapter 10 is missing; one absent table does
    // not stop the others.
    ASSERT_EQ(db.QuestionEntries().size(), 1u);
    EXPECT_EQ(db.QuestionEntries()[0]->Question, "Waar?");
    // The two messages with an empty name belong to the closed and open answers, which these
    // settings do not name. The optional refused table is unnamed too, but adds no message.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"File:  does not exist!", "File:  does not exist!",
                                        "File: Database/Chapters does not exist!"}));
}

// The refused forms are optional: named, they load last and each open question finds its own.
TEST_F(Profiles, RefusedFormsLoadWhereTheSettingsNameThem) {
    dir.Write("Database/DatabaseSettings.json",
              R"({"type": "DatabaseSettings", "Questions": "Database/Questions",
                  "AnswersOpen": "Database/AnswersOpen", "AnswersRefused": "Database/Geweigerd"})");
    dir.Write("Database/Questions.csv",
              "100,10,standaard,Kaart?,,,,,1,open\n101,10,standaard,Kies,,,,,2,meerkeuze\n");
    dir.Write("Database/AnswersOpen.csv", "1001,100,legenda\n");
    // The last row names question 101, which is multiple choice.
    dir.Write("Database/Geweigerd.csv", "100001,100,agenda\n100002,100,legende\n101001,101,x\n");
    DatabaseManager db;
    db.databaseSettings = DatabaseSettings::Load(host::Resources(dir.root));
    ASSERT_TRUE(db.databaseSettings && db.databaseSettings->AnswersRefused);
    db.Awake();
    // All rows are loaded, whatever the answer type of their question; the choice is made at
    // lookup.
    ASSERT_EQ(db.AnswerRefusedEntries().size(), 3u);
    const QuestionEntry& open = *db.QuestionEntries()[0];
    // Besides checking the type, this call resolves it before the refused answers are asked for.
    ASSERT_EQ(open.GetAnswerType(), AnswerType::Open);
    const auto refused = open.GetRefusedAnswers();
    ASSERT_EQ(refused->size(), 2u);
    EXPECT_EQ((*refused)[1]->Answer, "legende");
    const QuestionEntry& choice = *db.QuestionEntries()[1];
    ASSERT_EQ(choice.GetAnswerType(), AnswerType::MultipleChoice);
    // Row 101001 does name this question, yet a multiple-choice question gets no refused answers.
    EXPECT_TRUE(choice.GetRefusedAnswers()->empty());
}
