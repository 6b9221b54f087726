/*
 * Links a chapter to its theme and questions by scanning the manager's tables on first use and
 * keeping the result in the record. The full name rests on the index, which rests on the theme's
 * own chapter list.
 */
#include "content/ChapterEntry.h"

#include <algorithm>

#include "content/DatabaseManager.h"
#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"

namespace content {

ThemeEntry* ChapterEntry::GetTheme() const {
    // Only a match is cached; while no theme fits, each call scans again.
    if (theme != nullptr || DatabaseManager == nullptr) return theme;
    for (ThemeEntry* candidate : DatabaseManager->ThemeEntries()) {
        if (candidate->ThemeID == ThemeID) {
            theme = candidate;
            break;
        }
    }
    return theme;
}

SharedList<QuestionEntry> ChapterEntry::GetQuestions() const {
    // The first call fixes the list, even an empty one, so it must come after the questions are
    // loaded.
    if (questions) return questions;
    auto found = std::make_shared<std::vector<QuestionEntry*>>();
    if (DatabaseManager != nullptr) {
        for (QuestionEntry* question : DatabaseManager->QuestionEntries())
            if (question->ChapterID == ChapterID) found->push_back(question);
    }
    questions = std::move(found);
    return questions;
}

int ChapterEntry::GetChapterIndexInTheme() const {
    const ThemeEntry* owner = GetTheme();
    if (owner == nullptr) return -1;
    const SharedList<ChapterEntry> siblings = owner->GetChapters();
    // Matches by address, not by ChapterID: a copy of the record gives -1.
    const auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? -1 : int(it - siblings->begin());
}

std::string ChapterEntry::GetFullName() const {
    const int index = GetChapterIndexInTheme();
    const std::string name = Name.value_or("");
    if (index < 0) return name;
    std::string fullName = "H";
    fullName += std::to_string(index + 1);
    fullName += ' ';
    fullName += name;
    return fullName;
}

}  // namespace content
