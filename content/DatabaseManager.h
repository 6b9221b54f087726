#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "content/AnswerRefusedEntry.h"
#include "content/ChapterEntry.h"
#include "content/DatabaseSettings.h"
#include "content/EntryTable.h"
#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"

namespace content {

// Loads the edition's five content tables once, at creation, and owns their
// records for the whole run. Records point back here to find each other.
class DatabaseManager {
public:
    DatabaseManager() = default;
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;
    virtual ~DatabaseManager() = default;

    // The tables to load; set by the scene.
    std::shared_ptr<const DatabaseSettings> databaseSettings;

    // The creation step: reads the tables in the order multiple-choice
    // answers, open answers, chapters, questions, themes, and then the refused
    // forms where the settings name them. A missing table, or one that cannot
    // be read, is logged and left empty; the others load. Runs once; later
    // calls change nothing.
    void Awake();

    // Every table's records in row order; empty before Awake.
    const std::vector<AnswerMCEntry*>& AnswerEntries() const { return answers.Entries(); }
    const std::vector<AnswerOpenEntry*>& AnswerOpenEntries() const { return openAnswers.Entries(); }
    const std::vector<ChapterEntry*>& ChapterEntries() const { return chapters.Entries(); }
    const std::vector<QuestionEntry*>& QuestionEntries() const { return questions.Entries(); }
    const std::vector<ThemeEntry*>& ThemeEntries() const { return themes.Entries(); }
    const std::vector<AnswerRefusedEntry*>& AnswerRefusedEntries() const {
        return refusedAnswers.Entries();
    }

    bool IsLoaded() const { return loaded; }

private:
    friend class AnswerEntry;

    template <typename T>
    EntryTable<T> ParseEntries(const std::optional<TableReference>& csvAsset);

    EntryTable<AnswerMCEntry> answers;
    EntryTable<AnswerOpenEntry> openAnswers;
    EntryTable<ChapterEntry> chapters;
    EntryTable<QuestionEntry> questions;
    EntryTable<ThemeEntry> themes;
    EntryTable<AnswerRefusedEntry> refusedAnswers;
    // Each answer's cached question, held here and not in the answer: there
    // are millions of answers in a large edition and few are ever looked up.
    mutable std::unordered_map<const AnswerEntry*, QuestionEntry*> answerQuestions;
    bool loaded = false;
};

}  // namespace content
