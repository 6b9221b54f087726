#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/AppName.h"
#include "content/ApplicationSettings.h"
#include "host/io/PreferenceStore.h"
#include "host/io/Resources.h"
#include "tests/support/RegisteredStore.h"
#include "tests/support/Tables.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// An edition as the app finds it: its settings and profile in a temporary
// resources folder (NORDA with 7 questions a chapter quiz until a test picks
// another), an in-memory preference store of its own and a database a test
// loads from table texts. What it made current is made empty again after each
// test and its store ends with it, so no test sees another's edition or store.
class EditionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::SetCurrent(std::make_shared<host::Resources>(resources));
        UseEdition(content::AppName::NORDA, 7);
    }

    void TearDown() override {
        content::ApplicationSettings::ForgetInstance();
        host::Resources::SetCurrent(nullptr);
    }

    // The build's edition and its chapter-quiz length; the code under test
    // reads them afresh at every use, so a test may switch in the middle.
    void UseEdition(content::AppName appName, int questionsPerChapter) const {
        const std::string name(content::ToString(appName));
        Write("ApplicationConfig/ApplicationConfig.json",
              R"({"type": "ApplicationSettings", "appName": ")" + name + R"("})");
        Write("ApplicationConfig/Profile.json", R"({"type": "ApplicationProfile", "appName": ")" +
                                                    name + R"(", "questionsPerChapter": )" +
                                                    std::to_string(questionsPerChapter) + "}");
        content::ApplicationSettings::ForgetInstance();
    }

    // A resource file, with the folders it needs.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = resources / relative;
        std::filesystem::create_directories(file.parent_path());
        WriteFile(file, text);
    }

    void Load(std::string themes, std::string chapters, std::string questions,
              std::string answersClosed = "", std::string answersOpen = "",
              std::string answersRefused = "") {
        LoadTables(db, std::move(themes), std::move(chapters), std::move(questions),
                   std::move(answersClosed), std::move(answersOpen), std::move(answersRefused));
    }

    // `count` open questions of one chapter, numbered from `firstID`, as
    // rows of the questions table.
    static std::string Questions(int chapterID, int firstID, int count) {
        std::string rows;
        for (int id = firstID; id < firstID + count; ++id)
            rows += std::to_string(id) + "," + std::to_string(chapterID) + ",standaard,Vraag " +
                    std::to_string(id) + ",,,,,0,open\n";
        return rows;
    }

    content::ThemeEntry& Theme(std::size_t i) { return *db.ThemeEntries().at(i); }
    content::ChapterEntry& Chapter(std::size_t i) { return *db.ChapterEntries().at(i); }
    host::PreferenceStore& Store() { return host::PreferenceStore::Current(); }

    // Holds the resources and whatever else a test keeps on disk; goes last.
    TempFolder temp{"edition"};
    const std::filesystem::path resources = temp / "resources";
    content::DatabaseManager db;
    // The scene-wide store while the test runs; a test's own scene, declared
    // in a subclass, ends before it.
    RegisteredStore registeredStore;
};

}  // namespace testsupport
