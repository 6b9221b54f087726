#include "content/DatabaseManager.h"

#include "content/CSVParser.h"
#include "host/core/Log.h"

namespace content {

template <typename T>
EntryTable<T> DatabaseManager::ParseEntries(const std::optional<TableReference>& csvAsset) {
    EntryTable<T> table;
    if (!csvAsset) {
        // The missing reference itself has no name to show.
        host::Log::Error("File:  does not exist!");
        return table;
    }
    // The records copy what they keep, so the read text goes with this scope.
    const std::optional<host::TextAsset> text = csvAsset->Read();
    if (!text) {
        // Named at start, but gone (or unreadable) by now.
        host::Log::Error("File: " + csvAsset->path + " does not exist!");
        return table;
    }
    TableError error;
    auto records = CSVParser::ParseEntries<T>(*text, &error);
    if (!records) {
        host::Log::Error("Cannot read table " + csvAsset->path + ".csv at " + error.Describe() +
                         ". The table stays empty.");
        return table;
    }
    for (T* record : *records) record->DatabaseManager = this;
    return std::move(*records);
}

void DatabaseManager::Awake() {
    if (loaded) return;
    loaded = true;
    if (!databaseSettings) {
        host::Log::Error(
            "No Database Settings loaded in DatabaseManager. No entries will be loaded.");
        return;
    }
    answers = ParseEntries<AnswerMCEntry>(databaseSettings->AnswersClosed);
    openAnswers = ParseEntries<AnswerOpenEntry>(databaseSettings->AnswersOpen);
    chapters = ParseEntries<ChapterEntry>(databaseSettings->Chapters);
    questions = ParseEntries<QuestionEntry>(databaseSettings->Questions);
    themes = ParseEntries<ThemeEntry>(databaseSettings->Themes);
}

}  // namespace content
