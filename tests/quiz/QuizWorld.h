#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "content/AppName.h"
#include "content/ApplicationSettings.h"
#include "content/DatabaseManager.h"
#include "host/io/PreferenceStore.h"
#include "host/io/Resources.h"
#include "tests/support/TempFolder.h"

// What the quiz engine runs against, built per test: an edition's settings
// and profile in a temporary resources folder, a preference store on a
// temporary data folder, and a small database from table texts.
class QuizWorld : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.path;
        host::Resources::SetCurrent(std::make_shared<host::Resources>(folder / "resources"));
        UseEdition(content::AppName::NORDA, 7);
        RestartStore();
    }

    void TearDown() override {
        content::ApplicationSettings::ForgetInstance();
        host::Resources::SetCurrent(nullptr);
        host::PreferenceStore::SetCurrent(nullptr);
    }

    // The build's edition and its chapter-quiz length, read afresh by the
    // code under test at every use.
    void UseEdition(content::AppName appName, int questionsPerChapter) {
        const std::string name(content::ToString(appName));
        Write("ApplicationConfig/ApplicationConfig.json",
              R"({"type": "ApplicationSettings", "appName": ")" + name + R"("})");
        Write("ApplicationConfig/Profile.json", R"({"type": "ApplicationProfile", "appName": ")" +
                                                    name + R"(", "questionsPerChapter": )" +
                                                    std::to_string(questionsPerChapter) + "}");
        content::ApplicationSettings::ForgetInstance();
    }

    // A new store object on the same data folder, as after a restart.
    void RestartStore() {
        host::PreferenceStore::SetCurrent(std::make_unique<host::PreferenceStore>(
            host::PreferenceStore::FileFor(folder / "data", "norda")));
    }

    void Load(std::string themes, std::string chapters, std::string questions,
              std::string closed = "", std::string open = "") {
        auto settings = std::make_shared<content::DatabaseSettings>();
        settings->Themes = host::TextAsset{"Database/Themes", std::move(themes)};
        settings->Chapters = host::TextAsset{"Database/Chapters", std::move(chapters)};
        settings->Questions = host::TextAsset{"Database/Questions", std::move(questions)};
        settings->AnswersClosed = host::TextAsset{"Database/AnswersClosed", std::move(closed)};
        settings->AnswersOpen = host::TextAsset{"Database/AnswersOpen", std::move(open)};
        db.databaseSettings = settings;
        db.Awake();
    }

    // `count` open questions of one chapter, numbered from `firstID`.
    static std::string Questions(int chapterID, int firstID, int count) {
        std::string rows;
        for (int id = firstID; id < firstID + count; ++id)
            rows += std::to_string(id) + "," + std::to_string(chapterID) + ",standaard,Vraag " +
                    std::to_string(id) + ",,,,,0,open\n";
        return rows;
    }

    content::ThemeEntry& Theme(std::size_t i) { return *db.ThemeEntries().at(i); }
    content::ChapterEntry& Chapter(std::size_t i) { return *db.ChapterEntries().at(i); }
    content::QuestionEntry& Question(std::size_t i) { return *db.QuestionEntries().at(i); }
    host::PreferenceStore& Store() { return host::PreferenceStore::Current(); }

    testsupport::TempFolder temp{"quiz-world"};

    std::filesystem::path folder;
    content::DatabaseManager db;

private:
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = folder / "resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};
