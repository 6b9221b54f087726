/*
 * Writes a plain text report in one pass over the themes, each followed by its chapters, and ends
 * with the logged problems. It reads the database and the records without changing them, and the
 * output depends on their order.
 */
#include "app/ContentSummary.h"

#include <ostream>

namespace app {

void PrintContentSummary(std::ostream& out, const std::filesystem::path& root,
                         const content::ApplicationProfile& profile,
                         const content::DatabaseManager& database,
                         const std::vector<host::LogRecord>& problems) {
    out << "edition: " << content::ToString(profile.appName) << " (" << root.string() << ")\n";
    out << "questions per chapter quiz: " << profile.questionsPerChapter << "\n";
    out << "themes: " << database.ThemeEntries().size() << "\n";
    for (const content::ThemeEntry* theme : database.ThemeEntries()) {
        const auto chapters = theme->GetChapters();
        // The theme's line shows the total before its chapters are listed, so the questions are
        // summed in a loop of their own first.
        std::size_t questions = 0;
        for (const content::ChapterEntry* chapter : *chapters)
            questions += chapter->GetQuestions()->size();
        // A theme without a name or colour still gets its line, with that spot left empty.
        out << "  " << theme->ThemeID << " " << theme->Name.value_or("") << " ("
            << theme->ColorString.value_or("") << "): " << chapters->size() << " chapters, "
            << questions << " questions\n";
        for (const content::ChapterEntry* chapter : *chapters)
            out << "    " << chapter->ChapterID << " " << chapter->GetFullName() << ": "
                << chapter->GetQuestions()->size() << " questions\n";
    }
    // The count is printed even when it is zero.
    out << "problems: " << problems.size() << "\n";
    for (const host::LogRecord& problem : problems)
        out << "  " << host::Log::Prefix(problem.level) << problem.message << "\n";
}

}  // namespace app
