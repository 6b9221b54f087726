#include "tools/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "content/AnswerRefusedEntry.h"
#include "content/AppName.h"
#include "content/ApplicationProfile.h"
#include "content/ApplicationSettings.h"
#include "content/ChapterEntry.h"
#include "content/DatabaseSettings.h"
#include "content/EntryTable.h"
#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"
#include "host/core/Color.h"
#include "host/core/Log.h"
#include "host/core/Utf16.h"
#include "host/gui/TextGraphic.h"
#include "host/io/CsvReader.h"
#include "host/io/Json.h"
#include "host/io/PictureInfo.h"
#include "quiz/Quiz.h"
#include "quiz/Utils.h"
#include "screens/Utils.h"
#include "tools/CheckText.h"
#include "tools/ClassroomChecks.h"
#include "tools/NearIndex.h"
#include "tools/NearPairs.h"
#include "tools/WholeMatcher.h"
#include "tools/WordIndex.h"
#include "tools/WordList.h"

namespace tools {

using content::AnswerMCEntry;
using content::AnswerOpenEntry;
using content::AnswerRefusedEntry;
using content::AnswerType;
using content::ChapterEntry;
using content::QuestionEntry;
using content::QuestionType;
using content::ThemeEntry;
using host::CsvPosition;

std::string ContentProblem::Format(const std::filesystem::path& root) const {
    std::string out = (root / file).string();
    if (line > 0) {
        out += ':';
        out += std::to_string(line);
        out += ':';
        out += std::to_string(column);
    }
    out += severity == Severity::Error ? ": error: " : ": warning: ";
    out += message;
    return out;
}

std::size_t ContentReport::Errors() const {
    return unlistedErrors +
           std::size_t(std::count_if(problems.begin(), problems.end(), [](const auto& p) {
               return p.severity == Severity::Error && !p.summary;
           }));
}

std::size_t ContentReport::Warnings() const {
    return unlistedWarnings +
           std::size_t(std::count_if(problems.begin(), problems.end(), [](const auto& p) {
               return p.severity == Severity::Warning && !p.summary;
           }));
}

int PrintContentReport(const ContentReport& report, const std::filesystem::path& root,
                       std::ostream& out) {
    for (const ContentProblem& problem : report.problems) out << problem.Format(root) << '\n';
    out << "content check of " << root.string() << ": " << report.Errors() << " error"
        << (report.Errors() == 1 ? "" : "s") << ", " << report.Warnings() << " warning"
        << (report.Warnings() == 1 ? "" : "s") << '\n';
    // Warnings alone give 0; a single error gives 1.
    return report.Errors() > 0 ? 1 : 0;
}

namespace {

// Cells can be as long as a table: a message quotes the start of one.
std::string Quoted(std::string_view text) {
    return "\"" + host::CellExcerpt(text) + "\"";
}

// A short typed answer is checked against the real words of its language.
constexpr std::size_t SHORT_ANSWER_LENGTH = 5;
// Shorter answers and options are too common in other texts to count as given away.
constexpr std::size_t GIVEAWAY_LENGTH = 4;
// The bytes of a picture read for its header; a header lies at the start.
constexpr std::size_t PICTURE_HEADER_BYTES = 1 << 20;

// Just adds an "s", so it suits regular words; 0 takes the plural too.
std::string Plural(std::size_t n, std::string_view word) {
    return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

// Offset of the first byte that is not part of well-formed UTF-8, if any.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        // extra is the number of bytes after the lead, min the lowest code point that needs this
        // length, and cp gathers the value. For C3 A9, extra is 1 and cp starts as 3; the second
        // byte makes it (3 << 6) | 0x29 = 0xE9, above the min of 0x80.
        std::size_t extra;
        char32_t min;
        char32_t cp;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = lead & 0x07;
        } else {
            return i;
        }
        // The text ends in the middle of a character. This must come before the loop, which reads
        // up to byte i + extra.
        if (i + extra >= text.size()) return i;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Refuses what the bit patterns alone let through: forms longer than needed (C0 80 gives
        // 0, below 0x80), values past the end of Unicode, and surrogates, which belong to UTF-16.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += extra + 1;
    }
    return std::nullopt;
}

// One row of a table as the check sees it: the record and where its cells are.
template <typename T>
struct CheckedRow {
    // Points into the table's entries, so a record must stay in place while further rows are
    // added.
    T* entry;
    std::vector<CsvPosition> cells;
    bool sound = true;  // every cell converted; the row takes part in the cross checks

    CsvPosition At(std::size_t cell) const {
        // A short row lacks its last cells; a problem with one of them is placed at the row's
        // first cell. With 7 cells, At(9) gives the place of cell 0. A row without cells has no
        // place at all.
        if (cell < cells.size()) return cells[cell];
        return cells.empty() ? CsvPosition{} : cells.front();
    }
};

template <typename T>
struct CheckedTable {
    std::string file;  // "Database/Questions.csv"; empty when the table is missing
    content::EntryTable<T> entries;
    // The maps and lists of Checker hold pointers to these rows, so nothing may be added once
    // CheckTables is done.
    std::vector<CheckedRow<T>> rows;
    bool loaded = false;  // the app loads it (else it stays empty there)
};

class Checker {
public:
    Checker(const host::Resources& resources, const ContentCheckRules& rules)
        : resources(resources), rules(rules) {}

    ContentReport Run() {
        const auto appName = CheckSettings();
        if (appName) edition = content::ToString(*appName);
        const auto profile = appName ? CheckProfiles(*appName) : std::nullopt;
        CheckTables();
        CheckThemesAndChapters();
        CheckQuestions();
        CheckAnswers();
        CheckTypedAnswers();
        CheckRefusedForms();
        CheckSimilarAnswers();
        CheckGiveaways();
        CheckClassroom();
        CheckSizes(profile);
        for (const auto& [file, count] : unlisted) {
            const std::size_t total = count.errors + count.warnings;
            report.problems.push_back(
                {count.errors > 0 ? Severity::Error : Severity::Warning, file, 0, 0,
                 Plural(total, "more finding") + " in this file not listed (" +
                     Plural(count.errors, "error") + ", " + Plural(count.warnings, "warning") + ")",
                 true});
        }
        std::stable_sort(report.problems.begin(), report.problems.end(),
                         [](const ContentProblem& a, const ContentProblem& b) {
                             if (a.file != b.file) return a.file < b.file;
                             if (a.line != b.line) return a.line < b.line;
                             return a.column < b.column;
                         });
        return std::move(report);
    }

private:
    void Add(Severity severity, const std::string& file, CsvPosition at, std::string message) {
        if (listed[file]++ >= ContentReport::LISTED_PER_FILE) {
            // A table that is wrong throughout would print itself many times over.
            auto& count = unlisted[file];
            ++(severity == Severity::Error ? count.errors : count.warnings);
            ++(severity == Severity::Error ? report.unlistedErrors : report.unlistedWarnings);
            return;
        }
        report.problems.push_back({severity, file, at.line, at.column, std::move(message)});
    }
    struct Unlisted {
        std::size_t errors = 0;
        std::size_t warnings = 0;
    };
    std::map<std::string, std::size_t> listed;
    std::map<std::string, Unlisted> unlisted;
    void Error(const std::string& file, CsvPosition at, std::string message) {
        Add(Severity::Error, file, at, std::move(message));
    }
    void Warning(const std::string& file, CsvPosition at, std::string message) {
        Add(Severity::Warning, file, at, std::move(message));
    }

    // A JSON asset with its text, for pointing at members.
    struct JsonFile {
        std::string file;
        std::string text;
        nlohmann::json data;

        CsvPosition MemberAt(std::string_view key) const {
            const std::string needle = Quoted(key);
            const std::string_view body = host::StripBom(text);
            // A plain text search, since the parsed JSON keeps no positions: it takes the first
            // place where the quoted key stands. A key that is absent gives the start of the body.
            // The byte order mark is cut off first so that it does not count as a column.
            const std::size_t offset = body.find(needle);
            const auto pos = host::PositionOfOffset(body, offset == std::string::npos ? 0 : offset);
            return {pos.line, pos.column};
        }
    };

    // The asset at `path` (without ".json"); problems reported when `required`
    // or when it exists but is broken.
    std::optional<JsonFile> ReadJson(std::string_view path, std::string_view whyRequired = {}) {
        JsonFile json;
        json.file = std::string(path) + ".json";
        // Checked before any reading, so a path out of the resources is reported and never opened.
        if (!host::Resources::IsSafeRelativePath(json.file)) {
            Error(json.file, {}, "refused: the path leads outside the resources");
            return std::nullopt;
        }
        auto text = ReadQuietly(json.file);
        if (!text) {
            // A file that may be absent is passed over in silence; the reason given doubles as the
            // mark that it is required.
            if (!whyRequired.empty()) Error(json.file, {}, "missing: " + std::string(whyRequired));
            return std::nullopt;
        }
        json.text = std::move(*text);
        host::JsonError error;
        auto data = host::ParseJson(json.text, &error);
        if (!data) {
            Error(json.file, {error.line, error.column}, "invalid JSON: " + error.message);
            return std::nullopt;
        }
        // The callers look up members by name, so an array or a bare value is turned away here.
        if (!data->is_object()) {
            Error(json.file, {1, 1}, "not a JSON object");
            return std::nullopt;
        }
        json.data = std::move(*data);
        return json;
    }

    // Reads a file; refusals the loader logs are reported as problems of the file.
    std::optional<std::string> ReadQuietly(const std::string& relativePath) {
        host::LogCapture log;
        auto text = resources.ReadFile(relativePath);
        for (const auto& record : log.Records())
            if (record.level == host::LogLevel::Error) Error(relativePath, {}, record.message);
        return text;
    }

    std::optional<content::AppName> CheckAppName(const JsonFile& json) {
        const auto name = host::JsonString(json.data, "appName");
        const auto appName = name ? content::ParseAppName(*name) : std::nullopt;
        if (!appName)
            Error(json.file, json.MemberAt(name ? "appName" : "type"),
                  "\"appName\" must be one of " + content::AppNameChoices());
        return appName;
    }

    bool CheckType(const JsonFile& json, std::string_view type) {
        const auto actual = host::JsonString(json.data, "type");
        // A missing type is an empty optional and equals no text, so it fails as well; the message
        // then leaves out the "not ..." part.
        if (actual == type) return true;
        Error(json.file, json.MemberAt("type"),
              "\"type\" must be " + Quoted(type) +
                  (actual ? ", not " + Quoted(*actual) : std::string()));
        return false;
    }

    std::optional<content::AppName> CheckSettings() {
        const auto json = ReadJson(content::ApplicationSettings::PATH,
                                   "the app cannot tell which edition it is and does not start");
        if (!json || !CheckType(*json, content::ApplicationSettings::TYPE)) return std::nullopt;
        // Kept for CheckProfiles: if no profile fits, the place to point at is the appName that
        // asked for it.
        settingsFile = json->file;
        settingsAppNameAt = json->MemberAt("appName");
        return CheckAppName(*json);
    }

    std::optional<content::ApplicationProfile> CheckProfiles(content::AppName appName) {
        std::optional<content::ApplicationProfile> chosen;
        const std::string folder(content::ApplicationProfile::FOLDER);
        for (const std::string& path : resources.ListFiles(folder, ".json")) {
            const auto json = ReadJson(path);
            if (!json) continue;
            // Other kinds of JSON asset may lie in the folder and are no concern of this check.
            if (host::JsonString(json->data, "type") != content::ApplicationProfile::TYPE) continue;
            const auto profileName = CheckAppName(*json);
            bool wrongType = false;
            // wrongType tells a bad value from an absent one. An absent count is accepted, while
            // text or a number below 1 is reported and keeps the profile from being chosen.
            const auto count = host::JsonInt(json->data, "questionsPerChapter", &wrongType);
            if (wrongType || (count && *count < 1)) {
                Error(json->file, json->MemberAt("questionsPerChapter"),
                      "\"questionsPerChapter\" must be a whole number of 1 or more");
                continue;
            }
            // The first profile for the edition wins. The loop still runs on, so the remaining
            // profiles get their checks above.
            if (!profileName || *profileName != appName || chosen) continue;
            // Swallows what the loader logs while it builds the profile, so that the report stays
            // the one place for messages.
            host::LogCapture quiet;
            chosen = content::ApplicationProfile::FromAsset({path, json->data});
        }
        if (!chosen)
            Error(settingsFile, settingsAppNameAt,
                  "no ApplicationProfile for " + std::string(content::ToString(appName)) + " in " +
                      folder);
        return chosen;
    }

    // Reads one table into records, reporting unreadable text, bad integers
    // and rows that look semicolon-separated.
    template <typename T>
    void ReadTable(const std::optional<std::string>& resourcePath, std::string_view member,
                   std::size_t columns, CheckedTable<T>& table) {
        if (!resourcePath) return;
        table.file = *resourcePath + ".csv";
        auto loaded = [&] {
            host::LogCapture log;
            auto text = resources.LoadText(*resourcePath);
            for (const auto& record : log.Records())
                if (record.level == host::LogLevel::Error) Error(table.file, {}, record.message);
            return text;
        }();
        if (!loaded) {
            Error(databaseSettingsFile, databaseSettingsJson.MemberAt(member),
                  Quoted(member) + " names " + *resourcePath + ", which has no .csv file");
            table.file.clear();
            return;
        }
        // The rows view the text as written; the table keeps it.
        const std::string_view text = loaded->Text();
        table.entries.Text().Keep(loaded->Owner());
        if (const auto bad = FirstInvalidUtf8(text)) {
            const auto at = host::PositionOfOffset(text, *bad);
            Error(table.file, {at.line, at.column},
                  "not UTF-8 text (a spreadsheet may have saved it as Windows-1252); save the "
                  "table as UTF-8");
        }

        host::CsvReader reader(text);
        std::vector<std::string_view> cells;
        table.loaded = true;
        while (reader.ReadRow(cells)) {
            CheckedRow<T> row{&table.entries.Add(), {}};
            for (std::size_t i = 0; i < cells.size(); ++i)
                row.cells.push_back(reader.CellPosition(i));
            const bool semicolons =
                cells.size() < columns &&
                std::any_of(cells.begin(), cells.end(),
                            [](std::string_view cell) { return cell.find(';') != cell.npos; });
            if (semicolons) {
                Error(table.file, row.At(0),
                      "row looks semicolon-separated (as a spreadsheet in a Dutch locale saves "
                      "it); the table must be comma-separated");
                row.sound = false;
                table.loaded = false;  // its first cell is no integer
            } else {
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    if (cells[i].size() > host::TextGraphic::MAX_TEXT_BYTES)
                        Warning(table.file, row.At(i),
                                "a text of " + std::to_string(cells[i].size()) +
                                    " bytes; the app shows only its first " +
                                    std::to_string(host::TextGraphic::MAX_TEXT_BYTES));
                    if (row.entry->T::AssignColumn(
                            int(i),
                            content::RowCell(cells[i], table.entries.Text().Cell(cells[i]))))
                        continue;
                    Error(table.file, row.At(i),
                          "not a 32-bit integer: " + Quoted(cells[i]) +
                              " (the app cannot load this table)");
                    row.sound = false;
                    table.loaded = false;
                }
            }
            table.rows.push_back(std::move(row));
        }
        if (const auto& error = reader.Error()) {
            table.loaded = false;
            Error(table.file, error->position,
                  "cannot read the table: " + error->message + ": " + Quoted(error->cell) +
                      " (the app cannot load this table)");
        }
    }

    void CheckTables() {
        const auto json =
            ReadJson(content::DatabaseSettings::DEFAULT_PATH, "the app loads no content");
        if (!json || !CheckType(*json, content::DatabaseSettings::TYPE)) return;
        databaseSettingsFile = json->file;
        databaseSettingsJson = *json;
        const auto reference = [&](std::string_view member,
                                   bool optional = false) -> std::optional<std::string> {
            bool wrongType = false;
            auto path = host::JsonString(json->data, member, &wrongType);
            if (wrongType) {
                Error(json->file, json->MemberAt(member),
                      Quoted(member) + " must be a resource path");
            } else if (!path) {
                if (optional) return path;
                Error(json->file, json->MemberAt("type"),
                      "no " + Quoted(member) + " table: the app loads it empty");
            } else if (!host::Resources::IsSafeRelativePath(*path)) {
                Error(json->file, json->MemberAt(member),
                      Quoted(member) + " names " + *path + ", which leads outside the resources");
                path.reset();
            }
            return path;
        };
        ReadTable(reference("AnswersClosed"), "AnswersClosed", 4, closed);
        ReadTable(reference("AnswersOpen"), "AnswersOpen", 3, open);
        ReadTable(reference("Chapters"), "Chapters", 4, chapters);
        ReadTable(reference("Themes"), "Themes", 4, themes);
        ReadTable(reference("Questions"), "Questions", 10, questions);
        for (const std::string_view member : content::DatabaseSettings::OPTIONAL_MEMBERS)
            ReadTable(reference(member, true), member, 3, refused);
    }

    // Reports every later row whose key repeats an earlier one; returns the
    // first row of every key.
    template <typename T, typename Key>
    std::map<int, const CheckedRow<T>*> FirstByKey(const CheckedTable<T>& table, Key key,
                                                   std::string_view name) {
        std::map<int, const CheckedRow<T>*> first;
        for (const auto& row : table.rows) {
            if (!row.sound) continue;
            const int id = key(*row.entry);
            const auto [it, inserted] = first.emplace(id, &row);
            if (!inserted)
                Error(table.file, row.At(0),
                      "duplicate " + std::string(name) + " " + std::to_string(id) +
                          " (first on line " + std::to_string(it->second->At(0).line) + ")");
        }
        return first;
    }

    void CheckThemesAndChapters() {
        themeById = FirstByKey(
            themes, [](const ThemeEntry& t) { return t.ThemeID; }, "ThemeID");
        for (const auto& row : themes.rows) {
            if (!row.sound) continue;
            if (!host::Color::ParseHtml(row.entry->ColorString.value_or("")))
                Error(themes.file, row.At(2),
                      "colour " + Quoted(row.entry->ColorString.value_or("")) +
                          " is no colour such as \"#46802a\"");
        }
        chapterById = FirstByKey(
            chapters, [](const ChapterEntry& c) { return c.ChapterID; }, "ChapterID");
        // With either table incomplete, good chapters would seem to name themes that do not exist.
        if (!chapters.loaded || !themes.loaded) return;
        for (const auto& row : chapters.rows) {
            if (!row.sound || themeById.count(row.entry->ThemeID)) continue;
            Error(chapters.file, row.At(2),
                  "chapter " + std::to_string(row.entry->ChapterID) + " names theme " +
                      std::to_string(row.entry->ThemeID) + ", which does not exist");
        }
    }

    void CheckQuestions() {
        questionById = FirstByKey(
            questions, [](const QuestionEntry& q) { return q.QuestionID; }, "QuestionID");
        for (const auto& row : questions.rows) {
            if (!row.sound) continue;
            const QuestionEntry& q = *row.entry;
            const std::string id = std::to_string(q.QuestionID);
            if (chapters.loaded && questions.loaded && !chapterById.count(q.ChapterID))
                Error(questions.file, row.At(1),
                      "question " + id + " names chapter " + std::to_string(q.ChapterID) +
                          ", which does not exist");
            if (q.GetQuestionType() == QuestionType::None)
                Error(questions.file, row.At(2),
                      "unknown question type " + Quoted(q.QuestionTypeString.value_or("")) +
                          " (afbeelding, artikel or standaard)");
            if (q.GetAnswerType() == AnswerType::None)
                Error(questions.file, row.At(9),
                      "unknown answer type " + Quoted(q.AnswerTypeString.value_or("")) +
                          " (meerkeuze or open)");
            CheckPicture(q, row);
            CheckExplanation(q, row);
            CheckPictureDescription(q, row);
        }
    }

    // A description stands in for the picture in the screen reader's copy of
    // the screen; on a question without a picture nobody ever reads it.
    void CheckPictureDescription(const QuestionEntry& q, const CheckedRow<QuestionEntry>& row) {
        if (!q.ImageDescription || screens::Utils::IsBlank(*q.ImageDescription)) return;
        if (q.GetQuestionType() == QuestionType::Picture ||
            q.GetQuestionType() == QuestionType::None)
            return;
        Warning(questions.file, row.At(11),
                "question " + std::to_string(q.QuestionID) +
                    " has a picture description (column 12, ImageDescription) but is no "
                    "\"afbeelding\" question: nobody is shown it");
    }

    // After every answer the question screen explains; a question without an
    // explanation leaves the pupil with right or wrong alone.
    void CheckExplanation(const QuestionEntry& q, const CheckedRow<QuestionEntry>& row) {
        if (rules.explanationsPending.count(edition)) return;
        if (q.Explanation && !screens::Utils::IsBlank(*q.Explanation)) return;
        Warning(questions.file, row.At(q.Explanation ? 10 : 0),
                "question " + std::to_string(q.QuestionID) +
                    " has no explanation (the last column, Explanation): after an answer the "
                    "pupil sees no \"Uitleg\"");
    }

    // Judges the picture path by the key the question screen loads.
    void CheckPicture(const QuestionEntry& q, const CheckedRow<QuestionEntry>& row) {
        const std::string picture = q.ImagePath.value_or("");
        const CsvPosition at = row.At(7);
        if (picture.empty()) {
            // An empty path matters just for a picture question; other types may go without.
            if (q.GetQuestionType() == QuestionType::Picture)
                Error(questions.file, at,
                      "picture question " + std::to_string(q.QuestionID) + " has no picture path");
            return;
        }
        // The path in the table need not be the key that gets loaded, so messages show the key as
        // well wherever the two differ.
        const std::string key = screens::Utils::PictureKey(picture);
        const std::string named = "picture path " + Quoted(picture) +
                                  (key == picture ? "" : " (key " + Quoted(key) + ")");
        if (key.empty()) {
            Error(questions.file, at, named + " names no picture");
            return;
        }
        // Comes before ResolvePicture, so a path out of the resources gets its own message and is
        // not looked up on disk.
        if (!host::Resources::IsSafeRelativePath(key)) {
            Error(questions.file, at, named + " leads outside the resources");
            return;
        }
        std::optional<std::filesystem::path> file;
        {
            // The capture lasts for this block: what the lookup logs is dropped, and the result is
            // reported below with its place in the table.
            host::LogCapture quiet;
            file = resources.ResolvePicture(key);
        }
        if (!file) {
            Error(questions.file, at,
                  named + " resolves to no .png or .jpg file inside the resources");
            return;
        }
        // Relative to the root and with forward slashes, so that the message reads the same on
        // each platform.
        const std::string shown = file->lexically_relative(resources.Root()).generic_string();
        const auto size = PictureSizeOf(*file);
        if (!size) {
            Error(questions.file, at,
                  "picture " + shown + " has no PNG or JPEG header that the app can read");
        } else if (!host::IsPictureSizeAllowed(*size)) {
            Warning(questions.file, at,
                    "picture " + shown + " is " + std::to_string(size->width) + " x " +
                        std::to_string(size->height) +
                        " pixels; the app shows only pictures of 1 to " +
                        std::to_string(host::MAX_PICTURE_SIDE) + " pixels a side");
        }
    }

    // The size in a picture's header, read once per file without decoding.
    std::optional<host::PictureSize> PictureSizeOf(const std::filesystem::path& file) {
        // A failed reading is stored too, as an empty size, so a picture used by many questions is
        // opened just once.
        const auto [it, inserted] = pictureSizes.try_emplace(file.string());
        if (!inserted) return it->second;
        std::ifstream stream(file, std::ios::binary);
        std::vector<std::uint8_t> header(PICTURE_HEADER_BYTES);
        stream.read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size()));
        // Cuts the buffer down to what was read: a file of 3000 bytes leaves 3000, and one that
        // cannot be opened leaves none, instead of zeros up to the full mebibyte.
        header.resize(std::size_t(stream.gcount()));
        it->second = host::ReadPictureSize(header);
        return it->second;
    }

    // Whether an answer row may count: its question exists and takes this kind
    // of answer; reports it otherwise.
    template <typename T>
    const QuestionEntry* QuestionOfAnswer(const CheckedTable<T>& table, const CheckedRow<T>& row,
                                          AnswerType expected, std::string_view kind) {
        const auto it = questionById.find(row.entry->QuestionID);
        const std::string qid = std::to_string(row.entry->QuestionID);
        if (it == questionById.end()) {
            Error(table.file, row.At(1),
                  std::string(kind) + " names question " + qid + ", which does not exist");
            return nullptr;
        }
        const QuestionEntry* question = it->second->entry;
        const AnswerType actual = question->GetAnswerType();
        // A question of unknown type is let through with its answers, as CheckQuestions has
        // already reported the type itself.
        if (actual != expected && actual != AnswerType::None) {
            Error(table.file, row.At(1),
                  std::string(kind) + " of question " + qid + ", which is " +
                      (actual == AnswerType::Open ? "an open" : "a multiple-choice") +
                      " question: it is never used");
            return nullptr;
        }
        return question;
    }

    void CheckAnswers() {
        FirstByKey(
            closed, [](const AnswerMCEntry& a) { return a.AnswerID; }, "AnswerID");
        FirstByKey(
            open, [](const AnswerOpenEntry& a) { return a.AnswerID; }, "AnswerID");
        FirstByKey(
            refused, [](const AnswerRefusedEntry& a) { return a.AnswerID; }, "AnswerID");

        if (!questions.loaded) return;
        std::map<const QuestionEntry*, int> correct;
        if (closed.loaded) {
            for (const auto& row : closed.rows) {
                if (!row.sound) continue;
                const auto* q = QuestionOfAnswer(closed, row, AnswerType::MultipleChoice, "option");
                if (q == nullptr) continue;
                options[q].push_back(&row);
                if (row.entry->IsCorrect) ++correct[q];
            }
        }
        if (open.loaded) {
            for (const auto& row : open.rows) {
                if (!row.sound) continue;
                const auto* q = QuestionOfAnswer(open, row, AnswerType::Open, "accepted answer");
                if (q != nullptr) accepted[q].push_back(&row);
            }
        }
        if (refused.loaded) {
            for (const auto& row : refused.rows) {
                if (!row.sound) continue;
                const auto* q = QuestionOfAnswer(refused, row, AnswerType::Open, "refused form");
                if (q != nullptr) refusals[q].push_back(&row);
            }
        }
        for (const auto& [id, row] : questionById) {
            const QuestionEntry* q = row->entry;
            const std::string qid = std::to_string(id);
            if (q->GetAnswerType() == AnswerType::MultipleChoice && closed.loaded) {
                const int n = correct.count(q) ? correct.at(q) : 0;
                if (!options.count(q))
                    Error(questions.file, row->At(0),
                          "multiple-choice question " + qid + " has no options");
                else if (n != 1)
                    Error(questions.file, row->At(0),
                          "multiple-choice question " + qid + " has " + std::to_string(n) +
                              " correct options; it needs exactly one");
            } else if (q->GetAnswerType() == AnswerType::Open && open.loaded &&
                       !accepted.count(q)) {
                Error(questions.file, row->At(0),
                      "open question " + qid + " has no accepted answers: no answer is right");
            }
        }
    }

    // The theme a question is drawn in; null when the tables that say so did not load.
    const ThemeEntry* ThemeOf(const QuestionEntry& q) const {
        // Follows the question to its chapter and the chapter to its theme. An id that leads
        // nowhere also gives null; callers just skip the question, as the broken link is reported
        // elsewhere.
        if (!chapters.loaded || !themes.loaded) return nullptr;
        const auto chapter = chapterById.find(q.ChapterID);
        if (chapter == chapterById.end()) return nullptr;
        const auto theme = themeById.find(chapter->second->entry->ThemeID);
        return theme == themeById.end() ? nullptr : theme->second->entry;
    }

    // The word list of a language, read on first use; a missing one is reported once.
    const WordList* WordsOf(const std::string& code) {
        // A failed load stays in the map as an empty value, so the next call finds it and neither
        // reads nor reports again.
        const auto [it, inserted] = wordLists.try_emplace(code);
        if (inserted) {
            // at throws for an unknown code, so each code that the rules give out must have its
            // entry in languages.
            const CheckLanguage& language = rules.languages.at(code);
            // One edit adds at most one letter, so a word longer than the short limit plus the
            // tolerance cannot be near a short answer and need not be considered.
            it->second = WordList::Load(language.wordList,
                                        SHORT_ANSWER_LENGTH + QuestionEntry::FAULT_TOLERANCE);
            if (!it->second)
                Error(language.wordList.string(), {},
                      "cannot read the " + language.name + " word list (install the package " +
                          language.package + "): short typed answers of " + language.name +
                          " questions are not checked against real words");
        }
        // The address stays valid as other languages are added, since a std::map does not move its
        // elements.
        return it->second ? &*it->second : nullptr;
    }

    // Typed answers that wrong answers pass: a very short one, a number, or a short word that
    // a real word of the question's language reaches within the tolerated edits.
    void CheckTypedAnswers() {
        constexpr int tolerance = QuestionEntry::FAULT_TOLERANCE;
        for (const auto& [q, rows] : accepted) {
            // A listed word that is one of the accepted answers in another case is the answer.
            std::vector<std::u16string> same;
            for (const auto* row : rows)
                same.push_back(FoldCase(host::ToUtf16(row->entry->Answer.value_or(""))));
            // A refused word is judged wrong, as it should be.
            if (const auto it = refusals.find(q); it != refusals.end())
                for (const auto* row : it->second)
                    same.push_back(FoldCase(host::ToUtf16(row->entry->Answer.value_or(""))));
            const ThemeEntry* theme = ThemeOf(*q);
            for (const auto* row : rows) {
                const std::string answer = row->entry->Answer.value_or("");
                const std::u16string text = host::ToUtf16(answer);
                if (text.size() <= std::size_t(tolerance)) {
                    Warning(open.file, row->At(2),
                            "accepted answer " + Quoted(answer) + " has " +
                                Plural(text.size(), "character") +
                                ": every typed answer of two characters or fewer passes it");
                    continue;
                }
                if (IsNumber(answer)) {
                    Warning(open.file, row->At(2),
                            "accepted answer " + Quoted(answer) +
                                " is a number: typing errors reach other numbers (" +
                                Quoted(OtherNumber(answer)) +
                                " is judged right); make the question multiple choice");
                    continue;
                }
                if (text.size() > SHORT_ANSWER_LENGTH || theme == nullptr) continue;
                for (const std::string& code :
                     rules.LanguagesOf(edition, theme->Name.value_or(""))) {
                    const WordList* words = WordsOf(code);
                    if (words == nullptr) continue;
                    const auto near = words->WordsNear(FoldCase(text), tolerance, same);
                    if (near.empty()) continue;
                    constexpr std::size_t shown = 5;
                    std::string list;
                    for (std::size_t i = 0; i < near.size() && i < shown; ++i)
                        list += (i == 0 ? "" : ", ") + Quoted(near[i].word);
                    if (near.size() > shown)
                        list += " and " + std::to_string(near.size() - shown) + " more";
                    Warning(open.file, row->At(2),
                            "accepted answer " + Quoted(answer) + " is within " +
                                std::to_string(tolerance) + " edits of " +
                                rules.languages.at(code).name +
                                " words that the question does not accept: " + list +
                                "; a pupil who types one is judged right (make the question "
                                "multiple choice)");
                }
            }
        }
    }

    // A refused form does its work only within the tolerated edits of an accepted answer, and
    // must not be one.
    void CheckRefusedForms() {
        constexpr int tolerance = QuestionEntry::FAULT_TOLERANCE;
        for (const auto& [q, forms] : refusals) {
            // Folded, as a pupil may type either in any case.
            std::vector<std::u16string> folded;
            if (const auto it = accepted.find(q); it != accepted.end())
                for (const auto* row : it->second)
                    folded.push_back(FoldCase(host::ToUtf16(row->entry->Answer.value_or(""))));
            const NearIndex index(std::vector<std::u16string_view>(folded.begin(), folded.end()));
            for (const auto* row : forms) {
                const std::string form = row->entry->Answer.value_or("");
                const std::u16string text = FoldCase(host::ToUtf16(form));
                const std::string qid = std::to_string(q->QuestionID);
                if (std::find(folded.begin(), folded.end(), text) != folded.end()) {
                    Warning(refused.file, row->At(2),
                            "refused form " + Quoted(form) + " of question " + qid +
                                " is also an accepted answer: a pupil who gives it is judged "
                                "wrong");
                } else if (index.Near(text).empty()) {
                    Warning(refused.file, row->At(2),
                            "refused form " + Quoted(form) + " of question " + qid +
                                " is more than " + std::to_string(tolerance) +
                                " edits from every accepted answer (case ignored): it is judged "
                                "wrong anyway; leave it out");
                }
            }
        }
    }

    // A number one typing error from `number`: its last digit changed.
    static std::string OtherNumber(std::string number) {
        // The number must hold a digit, which IsNumber has made sure of. "1945" gives "1946",
        // "25%" gives "26%", and a last 9 steps down to 8 so that the length stays the same.
        const std::size_t last = number.find_last_of("0123456789");
        number[last] = number[last] == '9' ? '8' : char(number[last] + 1);
        return number;
    }

    // An answer stated by another question that the same theme's quizzes can draw with it
    // gives the answer away: in its text, its article (when shown) or its options. Matches
    // ignore case and need whole words. A multiple-choice answer tells nothing where it merely
    // stands as an option elsewhere, or where a wrong option of its question stands beside it.
    void CheckGiveaways() {
        if (!questions.loaded) return;
        struct Place {
            std::u16string folded;
            const std::string* file;
            CsvPosition at;
            std::string what;
            bool option = false;
        };
        struct Answer {
            std::u16string folded;
            std::string written;
            const std::string* file;
            CsvPosition at;
            std::string kind;
        };
        struct Drawn {
            bool multipleChoice;
            std::vector<Place> places;
            std::vector<Answer> answers;        // longest first
            std::vector<std::u16string> wrong;  // wrong options, folded
        };
        std::map<const ThemeEntry*, std::vector<Drawn>> byTheme;
        const auto fold = [](const std::optional<std::string>& text) {
            return FoldCase(host::ToUtf16(text.value_or("")));
        };
        for (const auto& [id, row] : questionById) {
            const QuestionEntry* q = row->entry;
            const ThemeEntry* theme = ThemeOf(*q);
            if (theme == nullptr) continue;
            const std::string qid = std::to_string(id);
            Drawn drawn{q->GetAnswerType() == AnswerType::MultipleChoice, {}, {}, {}};
            drawn.places.push_back(
                {fold(q->Question), &questions.file, row->At(3), "the text of question " + qid});
            if (q->GetQuestionType() == QuestionType::Article) {
                drawn.places.push_back({fold(q->ArticleTitle), &questions.file, row->At(4),
                                        "the article title of question " + qid});
                drawn.places.push_back({fold(q->ArticleText), &questions.file, row->At(5),
                                        "the article of question " + qid});
            }
            const auto answer = [&](const auto& answerRow, const std::string& file,
                                    std::string kind) {
                const std::string text(*answerRow.entry->Answer);
                if (host::Utf16Length(text) < GIVEAWAY_LENGTH) return;
                drawn.answers.push_back({fold(text), text, &file, answerRow.At(2),
                                         std::move(kind) + " of question " + qid});
            };
            if (const auto it = options.find(q); it != options.end()) {
                for (const auto* option : it->second) {
                    drawn.places.push_back({fold(option->entry->Answer), &closed.file,
                                            option->At(2), "an option of question " + qid, true});
                    if (option->entry->IsCorrect && option->entry->Answer)
                        answer(*option, closed.file, "the right option");
                    else if (host::Utf16Length(option->entry->Answer.value_or("")) >=
                             GIVEAWAY_LENGTH)
                        drawn.wrong.push_back(fold(option->entry->Answer));
                }
            }
            if (const auto it = accepted.find(q); it != accepted.end()) {
                for (const auto* row : it->second)
                    if (row->entry->Answer) answer(*row, open.file, "an accepted answer");
            }
            std::stable_sort(
                drawn.answers.begin(), drawn.answers.end(),
                [](const Answer& a, const Answer& b) { return a.folded.size() > b.folded.size(); });
            byTheme[theme].push_back(std::move(drawn));
        }
        for (const auto& [theme, drawn] : byTheme) {
            // Every answer and wrong option of the theme is looked for in each
            // text once, not once for every other question.
            WholeMatcher matcher;
            std::vector<std::vector<std::pair<std::size_t, int>>> owners;  // -1: a wrong option
            const auto own = [&](std::u16string_view needle, std::size_t asked, int answer) {
                const std::size_t number = matcher.Add(needle);
                if (number >= owners.size()) owners.resize(number + 1);
                owners[number].emplace_back(asked, answer);
            };
            for (std::size_t a = 0; a < drawn.size(); ++a) {
                for (std::size_t k = 0; k < drawn[a].answers.size(); ++k)
                    own(drawn[a].answers[k].folded, a, int(k));
                for (const auto& wrong : drawn[a].wrong) own(wrong, a, -1);
            }
            matcher.Build();
            struct Hit {
                std::size_t asked, other, place;
                int answer;
                auto operator<=>(const Hit&) const = default;
            };
            std::vector<Hit> hits;
            for (std::size_t o = 0; o < drawn.size(); ++o)
                for (std::size_t p = 0; p < drawn[o].places.size(); ++p)
                    for (const std::size_t number : matcher.FindIn(drawn[o].places[p].folded))
                        for (const auto& [a, answer] : owners[number])
                            if (a != o) hits.push_back({a, o, p, answer});
            std::sort(hits.begin(), hits.end());
            // In the order of question, other question and place, as one
            // would read them pair by pair.
            bool optionReported = false;  // the options of a question count as one place
            for (std::size_t h = 0; h < hits.size();) {
                const Hit& first = hits[h];
                if (h == 0 || hits[h - 1].asked != first.asked || hits[h - 1].other != first.other)
                    optionReported = false;
                std::size_t next = h;
                while (next < hits.size() && hits[next].asked == first.asked &&
                       hits[next].other == first.other && hits[next].place == first.place)
                    ++next;
                const Drawn& asked = drawn[first.asked];
                const Place& place = drawn[first.other].places[first.place];
                // Wrong options sort first: one standing here makes the place
                // tell nothing.
                const bool alternatives = first.answer < 0;
                const bool skipPair = place.option && optionReported;
                for (std::size_t i = h; i < next && !alternatives && !skipPair; ++i) {
                    const Answer& answer = asked.answers[std::size_t(hits[i].answer)];
                    if (asked.multipleChoice && place.option && place.folded == answer.folded)
                        continue;
                    optionReported = place.option;
                    Warning(*place.file, place.at,
                            place.what + " gives away " + Quoted(answer.written) + ", " +
                                answer.kind + " (" + *answer.file + ":" +
                                std::to_string(answer.at.line) + ":" +
                                std::to_string(answer.at.column) +
                                "), which the same theme's quizzes can draw with it");
                    break;  // one finding a place and question is enough
                }
                h = next;
            }
        }
    }

    // What a teacher would mark otherwise than the app's judging: each rule of ClassroomChecks
    // over the rows that take part in the cross checks.
    void CheckClassroom() {
        if (!questions.loaded || !chapters.loaded || !themes.loaded) return;
        ClassroomContent content;
        const auto place = [](const std::string& file, CsvPosition at) {
            return ClassroomPlace{file, at.line, at.column};
        };
        for (const auto& [id, row] : chapterById)
            content.chapterNames[id] = {std::string(row->entry->Name.value_or("")),
                                        place(chapters.file, row->At(1))};
        for (const auto& [id, row] : themeById)
            content.themeNames[id] = {std::string(row->entry->Name.value_or("")),
                                      place(themes.file, row->At(1))};
        for (const auto& [id, row] : questionById) {
            const QuestionEntry* q = row->entry;
            const ThemeEntry* theme = ThemeOf(*q);
            if (theme == nullptr) continue;
            ClassroomQuestion view;
            view.id = id;
            view.chapter = q->ChapterID;
            view.theme = theme->ThemeID;
            view.open = q->GetAnswerType() == AnswerType::Open;
            if (const auto it = accepted.find(q); it != accepted.end())
                for (const auto* answer : it->second)
                    view.accepted.push_back({std::string(answer->entry->Answer.value_or("")),
                                             place(open.file, answer->At(2))});
            if (const auto it = refusals.find(q); it != refusals.end())
                for (const auto* form : it->second)
                    view.refused.push_back({std::string(form->entry->Answer.value_or("")),
                                            place(refused.file, form->At(2))});
            if (const auto it = options.find(q); it != options.end()) {
                int right = 0;
                for (const auto* option : it->second) {
                    if (option->entry->IsCorrect) {
                        view.rightOption = ++right == 1 ? int(view.options.size()) : -1;
                    }
                    view.options.push_back({std::string(option->entry->Answer.value_or("")),
                                            place(closed.file, option->At(2))});
                }
            }
            content.questions.push_back(std::move(view));
        }
        std::map<int, std::string> themeNames;
        for (const auto& [id, row] : themeById) themeNames[id] = row->entry->Name.value_or("");
        const NearWords words = [&](int theme, std::u16string_view folded, int maxEdits) {
            std::vector<std::string> near;
            for (const std::string& code : rules.LanguagesOf(edition, themeNames[theme]))
                if (const WordIndex* index = IndexOf(code))
                    for (std::string& word : index->WordsNear(folded, maxEdits))
                        near.push_back(std::move(word));
            return near;
        };
        const FormKeysOf formKeys = [&](int theme, std::u16string_view folded) {
            std::vector<std::u16string> keys;
            // Each language's keys apart, so that its groups meet only each other.
            for (const std::string& code : rules.LanguagesOf(edition, themeNames[theme]))
                for (std::u16string& key : FormKeys(folded, rules.languages.at(code).endings))
                    keys.push_back(host::ToUtf16(code) + u":" + std::move(key));
            return keys;
        };
        constexpr int tolerance = QuestionEntry::FAULT_TOLERANCE;
        std::vector<std::vector<ClassroomFinding>> findings = {
            classroom::LowerCaseForms(content, tolerance),
            classroom::NamesHoldingAnswers(content, tolerance),
            classroom::ShownAnswersGivingAway(content, tolerance), classroom::OptionTells(content)};
        if (!rules.nearTermsPending.count(edition))
            findings.push_back(classroom::NearOtherTerms(content, tolerance));
        if (!rules.realWordsPending.count(edition))
            findings.push_back(
                classroom::NearRealWords(content, tolerance, SHORT_ANSWER_LENGTH, words, formKeys));
        for (auto& rule : findings)
            for (ClassroomFinding& finding : rule)
                report.problems.push_back({Severity::Warning, std::move(finding.at.file),
                                           finding.at.line, finding.at.column,
                                           std::move(finding.message)});
    }

    // Every word of a language, read on first use; a missing list is reported by WordsOf.
    const WordIndex* IndexOf(const std::string& code) {
        const auto [it, inserted] = wordIndexes.try_emplace(code);
        if (inserted) it->second = WordIndex::Load(rules.languages.at(code).wordList);
        return it->second ? &*it->second : nullptr;
    }

    // An accepted answer close to another question's accepted answer in the
    // same theme judges a pupil right who answers the other question.
    void CheckSimilarAnswers() {
        struct Candidate {
            const QuestionEntry* question;
            const CheckedRow<AnswerOpenEntry>* row;
            std::u16string text;
        };
        std::map<const ThemeEntry*, std::vector<Candidate>> byTheme;
        for (const auto& row : open.rows) {
            if (!row.sound) continue;
            const auto it = questionById.find(row.entry->QuestionID);
            if (it == questionById.end() || !accepted.count(it->second->entry)) continue;
            const ThemeEntry* theme = ThemeOf(*it->second->entry);
            std::u16string text = host::ToUtf16(row.entry->Answer.value_or(""));
            // Short answers are reported on their own; every short text is near them.
            if (theme == nullptr || text.size() <= std::size_t(QuestionEntry::FAULT_TOLERANCE))
                continue;
            byTheme[theme].push_back({it->second->entry, &row, std::move(text)});
        }
        static_assert(QuestionEntry::FAULT_TOLERANCE == 2,
                      "NearPairs finds pairs within two edits");
        for (const auto& [theme, candidates] : byTheme) {
            std::vector<std::u16string_view> texts;
            for (const Candidate& c : candidates) texts.push_back(c.text);
            for (const auto& [i, j] : NearPairs(texts)) {
                const Candidate& a = candidates[i];
                const Candidate& b = candidates[j];
                if (a.question == b.question) continue;
                const int d = quiz::Utils::ComputeLevenshteinDistance(a.text, b.text);
                Warning(open.file, b.row->At(2),
                        "accepted answer " + Quoted(b.row->entry->Answer.value_or("")) +
                            " of question " + std::to_string(b.question->QuestionID) + " is " +
                            std::to_string(d) + " edit" + (d == 1 ? "" : "s") + " from " +
                            Quoted(a.row->entry->Answer.value_or("")) + " of question " +
                            std::to_string(a.question->QuestionID) + " (line " +
                            std::to_string(a.row->At(2).line) +
                            ") in the same theme: either answer passes for both");
            }
        }
    }

    void CheckSizes(const std::optional<content::ApplicationProfile>& profile) {
        if (!questions.loaded || !chapters.loaded) return;
        std::map<int, int> perChapter;
        // Counts each question id once, as duplicates never get into the map. A question in an
        // unknown chapter is counted under an id that the loop below does not ask for.
        for (const auto& [id, row] : questionById) ++perChapter[row->entry->ChapterID];
        std::map<int, int> perTheme;
        for (const auto& [id, row] : chapterById) {
            // A chapter without questions counts as 0 and gets the warning too.
            const int count = perChapter.count(id) ? perChapter.at(id) : 0;
            perTheme[row->entry->ThemeID] += count;
            // A chapter of fewer than two quizzes' worth repeats questions on the second try.
            if (profile && count < 2 * profile->questionsPerChapter)
                Warning(chapters.file, row->At(0),
                        "chapter " + std::to_string(id) + " has " + Plural(count, "question") +
                            ", fewer than twice its quiz of " +
                            std::to_string(profile->questionsPerChapter) +
                            ": a second try repeats questions");
        }
        // Follows the chapter warnings, which do not need the themes.
        if (!themes.loaded) return;
        constexpr int practiceTest = quiz::Quiz::THEME_QUESTIONS_AMOUNT;
        for (const auto& [id, row] : themeById) {
            // The sum over the theme's chapters; a theme that no chapter names counts as 0.
            const int count = perTheme.count(id) ? perTheme.at(id) : 0;
            if (count < practiceTest)
                Warning(themes.file, row->At(0),
                        "theme " + std::to_string(id) + " has " + std::to_string(count) +
                            " questions; its practice test takes " + std::to_string(practiceTest));
        }
    }

    const host::Resources& resources;
    const ContentCheckRules& rules;
    ContentReport report;
    std::string edition;  // the appName, once the settings name one

    std::string settingsFile;
    CsvPosition settingsAppNameAt;
    std::string databaseSettingsFile;
    JsonFile databaseSettingsJson;

    CheckedTable<AnswerMCEntry> closed;
    CheckedTable<AnswerOpenEntry> open;
    CheckedTable<ChapterEntry> chapters;
    CheckedTable<ThemeEntry> themes;
    CheckedTable<QuestionEntry> questions;
    CheckedTable<AnswerRefusedEntry> refused;  // optional

    std::map<int, const CheckedRow<ThemeEntry>*> themeById;
    std::map<int, const CheckedRow<ChapterEntry>*> chapterById;
    std::map<int, const CheckedRow<QuestionEntry>*> questionById;
    std::map<const QuestionEntry*, std::vector<const CheckedRow<AnswerOpenEntry>*>> accepted;
    std::map<const QuestionEntry*, std::vector<const CheckedRow<AnswerMCEntry>*>> options;
    std::map<const QuestionEntry*, std::vector<const CheckedRow<AnswerRefusedEntry>*>> refusals;
    std::map<std::string, std::optional<host::PictureSize>> pictureSizes;  // by file
    std::map<std::string, std::optional<WordList>> wordLists;              // by language code
    std::map<std::string, std::optional<WordIndex>> wordIndexes;           // by language code
};

}  // namespace

ContentReport CheckContent(const host::Resources& resources, const ContentCheckRules& rules) {
    // A new Checker for each call, so no maps, word lists or picture sizes carry over from one
    // check to the next.
    return Checker(resources, rules).Run();
}

ContentReport CheckContent(const host::Resources& resources) {
    return CheckContent(resources, ContentCheckRules::Builtin());
}

}  // namespace tools
