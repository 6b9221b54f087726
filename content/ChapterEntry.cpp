#include "content/ChapterEntry.h"

#include <algorithm>

#include "content/CellConversion.h"
#include "content/DatabaseManager.h"
#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"

namespace content {

bool ChapterEntry::AssignColumn(int columnIndex, std::string_view value) {
    switch (columnIndex) {
        case 0: {
            const auto id = ParseIntegerCell(value);
            if (!id) return false;
            ChapterID = *id;
            return true;
        }
        case 1:
            Name.emplace(value);
            return true;
        case 2: {
            const auto id = ParseIntegerCell(value);
            if (!id) return false;
            ThemeID = *id;
            return true;
        }
        case 3: {
            const auto order = ParseIntegerCell(value);
            if (!order) return false;
            Order = *order;
            return true;
        }
        default:
            return true;
    }
}

ThemeEntry* ChapterEntry::GetTheme() const {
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
