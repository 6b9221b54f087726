#include "content/DatabaseManager.h"

#include <new>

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
    std::optional<EntryTable<T>> records;
    try {
        records = CSVParser::ParseEntries<T>(*text, &error);
    } catch (const std::bad_alloc&) {
        // What was made so far is given back on the way out; the other
        // tables and the app go on.
        host::Log::Error("Cannot load table " + csvAsset->path +
                         ".csv: not enough memory for its records. The table stays empty.");
        return table;
    }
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
    // Optional: an edition without refused forms names none and is not told so.
    if (databaseSettings->AnswersRefused)
        refusedAnswers = ParseEntries<AnswerRefusedEntry>(databaseSettings->AnswersRefused);
}

}  // namespace content
