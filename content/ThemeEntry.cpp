#include "content/ThemeEntry.h"

#include "content/ChapterEntry.h"
#include "content/DatabaseManager.h"

namespace content {

SharedList<ChapterEntry> ThemeEntry::GetChapters() const {
    if (chapters) return chapters;
    auto found = std::make_shared<std::vector<ChapterEntry*>>();
    if (DatabaseManager != nullptr) {
        for (ChapterEntry* chapter : DatabaseManager->ChapterEntries())
            if (chapter->ThemeID == ThemeID) found->push_back(chapter);
    }
    chapters = std::move(found);
    return chapters;
}

host::Color ThemeEntry::GetColor() const {
    if (color != host::Color::Clear()) return color;
    // A string that is no colour leaves the cache looking empty, so it is
    // parsed again next time; the answer stays the same.
    color = host::Color::ParseHtml(ColorString.value_or("")).value_or(host::Color::Clear());
    return color;
}

}  // namespace content
