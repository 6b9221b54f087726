/*
 * Builds the database settings from table texts held in memory and has the manager load them, so a
 * test needs no table files.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "content/DatabaseManager.h"
#include "content/DatabaseSettings.h"

namespace testsupport {

// Loads `db` from table texts, in the form of the content files.
inline void LoadTables(content::DatabaseManager& db, std::string themes, std::string chapters,
                       std::string questions, std::string answersClosed = "",
                       std::string answersOpen = "", std::string answersRefused = "") {
    auto settings = std::make_shared<content::DatabaseSettings>();
    settings->Themes = host::TextAsset{"Database/Themes", std::move(themes)};
    settings->Chapters = host::TextAsset{"Database/Chapters", std::move(chapters)};
    settings->Questions = host::TextAsset{"Database/Questions", std::move(questions)};
    settings->AnswersClosed = host::TextAsset{"Database/AnswersClosed", std::move(answersClosed)};
    settings->AnswersOpen = host::TextAsset{"Database/AnswersOpen", std::move(answersOpen)};
    // Without refused forms this table is left unset, whereas the closed and open answers are set
    // even when their text is empty.
    if (!answersRefused.empty())
        settings->AnswersRefused =
            host::TextAsset{"Database/AnswersRefused", std::move(answersRefused)};
    // The settings go in before Awake, which works from them.
    db.databaseSettings = settings;
    db.Awake();
}

}  // namespace testsupport
