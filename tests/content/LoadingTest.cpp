/*
 * Checks how CSV text becomes typed records, from single cells up to a database of five linked
 * tables. The parser tests feed literal text to CSVParser and look at the records, or at the
 * TableError that gives the line, column and cell of a failure. The DatabaseManager tests put
 * tables into a settings object, call Awake, and then read the records, their links and the
 * captured log. The other tests follow the bytes of text cells: where they are kept, which cells
 * share them, and that they outlive the text they were read from. The table constants are shared
 * by the loading tests, so a changed row shifts the counts and indexes expected there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "content/CSVParser.h"
#include "content/DatabaseManager.h"
#include "host/core/Log.h"
#include "host/io/PageBlock.h"

using namespace content;
using host::LogCapture;
using host::LogLevel;
using host::TextAsset;

namespace {

// Builds settings from five texts. A null pointer makes that table absent, which is not the same
// as a table with empty text. The parameters all have one type, so two swapped arguments still
// compile and load the wrong table.
std::shared_ptr<DatabaseSettings> Settings(const char* closed, const char* open,
                                           const char* chapters, const char* themes,
                                           const char* questions) {
    auto settings = std::make_shared<DatabaseSettings>();
    const auto table = [](const char* name, const char* text) -> std::optional<TextAsset> {
        if (text == nullptr) return std::nullopt;
        return TextAsset{std::string("Database/") + name, text};
    };
    settings->AnswersClosed = table("AnswersClosed", closed);
    settings->AnswersOpen = table("AnswersOpen", open);
    settings->Chapters = table("Chapters", chapters);
    settings->Themes = table("Themes", themes);
    settings->Questions = table("Questions", questions);
    return settings;
}

// The blanks around cells are deliberate: the loaded name must be "Aardrijkskunde", without them.
const char* THEMES = "1, Aardrijkskunde , #46802a ,1\n2,Geschiedenis,#aa0000,2\n";
// The last row has no line break after it and must still load, as the third chapter.
const char* CHAPTERS = "10,Kaarten,1,1\n11,Klimaat,1,2\n20,Romeinen,2,1";
// Row 101 has quoted cells with a comma and a line break inside, so its one record spans two lines
// of text. Both rows stop at the tenth cell, the answer type.
const char* QUESTIONS =
    "100,10,standaard,Wat is de hoofdstad?,,,,,1,meerkeuze\n"
    "101,10,artikel,\"Lees, en antwoord\",Titel,\"Regel 1\nRegel 2\",Bron,,2,open\n";
// Both closed answers belong to question 100 and both open ones to question 101, so each question
// has answers of one kind.
const char* CLOSED = "1,100,Amsterdam,1\n2,100,Den Haag,0\n";
const char* OPEN = "1,101,Rome\n2,101,Roma\n";

}  // namespace

TEST(CSVParser, DialectCasesInRecords) {
    // Four rows must come out, with IDs 1, 2, 3 and 5: the empty line, the line of blanks and the
    // empty line after row 1 give no record. Rows end here in CR LF, in a lone CR, in LF and at
    // the end of the text.
    auto themes = CSVParser::ParseEntries<ThemeEntry>(
        "\n  \n1,\"Taal, \"\"lezen\"\"\",#112233,1\r\n\r\n2 , Twee woorden ,\"#\n\",2\r3,,,3\n5");
    ASSERT_TRUE(themes);
    ASSERT_EQ(themes->size(), 4u);
    EXPECT_EQ((*themes)[0]->Name, "Taal, \"lezen\"");
    EXPECT_EQ((*themes)[1]->Name, "Twee woorden");
    // Inside quotes a line break is part of the cell, so it neither ends the row nor is trimmed
    // away.
    EXPECT_EQ((*themes)[1]->ColorString, "#\n");
    EXPECT_EQ((*themes)[2]->ThemeID, 3);
    // Nothing between two commas is a present, empty text, not an absent one.
    EXPECT_EQ((*themes)[2]->Name, std::string());
    // A row that starts with "#" is data: its first cell is no integer.
    TableError error;
    // One bad row fails the whole parse: the good first row is not returned either.
    EXPECT_FALSE(CSVParser::ParseEntries<ThemeEntry>("1,a,b,1\n#4,comment?,x,4\n", &error));
    EXPECT_EQ(error.Describe(), "line 2, column 1: not a 32-bit integer: \"#4\"");
}

TEST(CSVParser, SingleCellRowAndEmptyText) {
    // A record row may stop early. Members past its last cell stay absent, unlike the empty cells
    // of a full row.
    auto rows = CSVParser::ParseEntries<ChapterEntry>("7");
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ((*rows)[0]->ChapterID, 7);
    EXPECT_FALSE((*rows)[0]->Name.has_value());
    auto empty = CSVParser::ParseEntries<ChapterEntry>("");
    // Empty text is a valid table without rows, so the optional holds a value; only an error
    // leaves it empty.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(CSVParser, HeaderRowAndStrayQuoteAreReportedWithPlace) {
    TableError error;
    EXPECT_FALSE(
        CSVParser::ParseEntries<ChapterEntry>("ChapterID,Name,ThemeID,Order\n1,a,1,1", &error));
    EXPECT_EQ(error.Describe(), "line 1, column 1: not a 32-bit integer: \"ChapterID\"");
    // A bad cell as long as a table is quoted by its start, on a character
    // boundary.
    EXPECT_FALSE(CSVParser::ParseEntries<ChapterEntry>(
        "1,a,1,1\n2,a,\xC3\xA9" + std::string(100000, 'x') + ",1", &error));
    // Columns count from 1: "2,a," takes four characters, so the bad cell starts at column 5.
    EXPECT_EQ(error.position, (host::CsvPosition{2, 5}));
    // The first character takes two bytes, so with 78 times "x" the quoted start is 80 bytes long
    // before the ellipsis.
    EXPECT_EQ(error.cell, "\xC3\xA9" + std::string(78, 'x') + "\u2026");

    EXPECT_FALSE(
        CSVParser::ParseEntries<ChapterEntry>("1,a,1,1\n2,\"x\ny\",1,1\n3,ab\"c,1,1", &error));
    EXPECT_EQ(error.position, (host::CsvPosition{4, 5}));
    EXPECT_EQ(error.cell, "ab\"c");
}

namespace {
// A row type that is no content::Entry, for the Parse call that returns plain values.
struct PlainRow {
    int id = 0;
    std::string name;
    bool flag = false;
    std::optional<std::string> note;
    // The order here is the column order: the first cell goes to the first member listed, and the
    // member's type decides how the cell is read.
    static constexpr auto CSV_MEMBERS =
        std::tuple{&PlainRow::id, &PlainRow::name, &PlainRow::flag, &PlainRow::note};
};
}  // namespace

TEST(CSVParser, ParseMapsMembersAndRejectsRaggedRows) {
    // Covers both spellings of a flag, a word and a digit. The comma that ends row 2 makes a
    // fourth, empty cell; without it the row would be too short.
    auto rows = CSVParser::Parse<PlainRow>("1, een ,true,x\n2,twee,0,\n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].name, "een");
    EXPECT_TRUE((*rows)[0].flag);
    EXPECT_EQ((*rows)[1].note, std::string());

    TableError error;
    // Parse wants a cell for each listed member, so three cells out of four fail, where
    // ParseEntries would leave the last member absent.
    EXPECT_FALSE(CSVParser::Parse<PlainRow>("1,a,true,x\n2,b,true\n", &error));
    EXPECT_EQ(error.position.line, 2u);
    EXPECT_FALSE(CSVParser::Parse<PlainRow>("1,a,misschien,x\n", &error));
    EXPECT_EQ(error.position, (host::CsvPosition{1, 5}));
    // A lone short row fails too, so the width comes from the member list and not from the first
    // row.
    EXPECT_FALSE(CSVParser::Parse<PlainRow>("1,a,true\n", &error));
}

TEST(DatabaseManager, LoadsEveryTableInRowOrderAndLinksRecords) {
    LogCapture log;
    DatabaseManager db;
    // The lists can be asked for before Awake and are then empty.
    EXPECT_TRUE(db.ThemeEntries().empty());
    db.databaseSettings = Settings(CLOSED, OPEN, CHAPTERS, THEMES, QUESTIONS);
    db.Awake();
    EXPECT_TRUE(log.Records().empty());
    ASSERT_EQ(db.ThemeEntries().size(), 2u);
    ASSERT_EQ(db.ChapterEntries().size(), 3u);
    ASSERT_EQ(db.QuestionEntries().size(), 2u);
    ASSERT_EQ(db.AnswerEntries().size(), 2u);
    ASSERT_EQ(db.AnswerOpenEntries().size(), 2u);
    EXPECT_EQ(db.ThemeEntries()[0]->Name, "Aardrijkskunde");
    EXPECT_EQ(db.ChapterEntries()[2]->Name, "Romeinen");
    const QuestionEntry& article = *db.QuestionEntries()[1];
    EXPECT_EQ(article.Question, "Lees, en antwoord");
    EXPECT_EQ(article.ArticleText, "Regel 1\nRegel 2");
    EXPECT_EQ(article.ImagePath, std::string());
    EXPECT_EQ(article.Order, 2);
    // Each record points back to the manager that loaded it; its lookups of other records need
    // that link.
    for (const auto* theme : db.ThemeEntries()) EXPECT_EQ(theme->DatabaseManager, &db);
    for (const auto* answer : db.AnswerOpenEntries()) EXPECT_EQ(answer->DatabaseManager, &db);
    // Compares addresses: the answer's question ID 101 must lead to the very record in the
    // question list, not to an equal copy.
    EXPECT_EQ(db.AnswerOpenEntries()[1]->GetQuestion(), &article);
}

TEST(DatabaseManager, MissingSettingsLoadsNothing) {
    LogCapture log;
    DatabaseManager db;
    db.Awake();
    EXPECT_EQ(log.Records(),
              (std::vector<host::LogRecord>{
                  {LogLevel::Error,
                   "No Database Settings loaded in DatabaseManager. No entries will be loaded."}}));
    // Having nothing to load still counts as loaded, so code that waits for IsLoaded does not wait
    // forever.
    EXPECT_TRUE(db.IsLoaded());
    EXPECT_TRUE(db.QuestionEntries().empty());
}

TEST(DatabaseManager, MissingTableIsLoggedAndTheOthersLoad) {
    LogCapture log;
    DatabaseManager db;
    // The null stands for the open answers. The message expected below has two blanks after
    // "File:" because it carries no file name.
    db.databaseSettings = Settings(CLOSED, nullptr, CHAPTERS, THEMES, QUESTIONS);
    db.Awake();
    EXPECT_EQ(log.Records(),
              (std::vector<host::LogRecord>{{LogLevel::Error, "File:  does not exist!"}}));
    EXPECT_EQ(db.AnswerEntries().size(), 2u);
    EXPECT_EQ(db.ChapterEntries().size(), 3u);
    EXPECT_EQ(db.QuestionEntries().size(), 2u);
    EXPECT_EQ(db.ThemeEntries().size(), 2u);
    for (auto* question : db.QuestionEntries()) {
        question->GetAnswerType();
        // The list is dereferenced without a check, so a question must hand out an empty list, not
        // null, when its answer table is absent.
        EXPECT_TRUE(question->GetOpenAnswers()->empty());
    }
}

TEST(DatabaseManager, UnreadableTableStaysEmptyWithOneErrorAndTheRestLoads) {
    // Each text breaks the chapter table in another way. The columns point at the fault:
    // "11,Klimaat," is 11 characters, so "een" starts at 12; the stray quote in "11,Kli\"maat" is
    // character 7; an unclosed cell is reported at its opening quote, 4; and the text after a
    // closing quote at the "x", 13.
    const struct {
        const char* chapters;
        const char* message;
    } cases[] = {
        {"10,Kaarten,1,1\n11,Klimaat,een,2\n",
         "Cannot read table Database/Chapters.csv at line 2, column 12: not a 32-bit integer: "
         "\"een\". The table stays empty."},
        {"10,Kaarten,1,1\n11,Kli\"maat,1,2\n",
         "Cannot read table Database/Chapters.csv at line 2, column 7: double quote inside a "
         "cell that is not quoted: \"Kli\"maat\". The table stays empty."},
        {"10,\"Kaarten,1,1\n",
         "Cannot read table Database/Chapters.csv at line 1, column 4: quoted cell is never "
         "closed: \"\"Kaarten\". The table stays empty."},
        {"10,\"Kaarten\"x,1,1\n",
         "Cannot read table Database/Chapters.csv at line 1, column 13: text after the closing "
         "quote of a cell: \"\"Kaarten\"x\". The table stays empty."},
    };
    // Every case gets a fresh log and manager, since Awake loads only once per manager.
    for (const auto& c : cases) {
        LogCapture log;
        DatabaseManager db;
        db.databaseSettings = Settings(CLOSED, OPEN, c.chapters, THEMES, QUESTIONS);
        db.Awake();
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{c.message});
        EXPECT_EQ(log.Records().size(), 1u);
        EXPECT_TRUE(db.ChapterEntries().empty());
        EXPECT_EQ(db.QuestionEntries().size(), 2u);
        EXPECT_EQ(db.ThemeEntries().size(), 2u);
        // A theme without chapters gives an empty list, while a question whose chapter ID finds no
        // record gives null. Callers have to treat the two differently.
        EXPECT_TRUE(db.ThemeEntries()[0]->GetChapters()->empty());
        EXPECT_EQ(db.QuestionEntries()[0]->GetChapter(), nullptr);
    }
}

TEST(DatabaseManager, TablesLoadInTheirOrderAndEachFailureIsItsOwn) {
    LogCapture log;
    DatabaseManager db;
    // Each text is one row whose first cell is no integer, so all five tables fail.
    db.databaseSettings = Settings("x", "y", "z", "w", "v");
    db.Awake();
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 5u);
    // This is the order of loading, with Questions before Themes. It differs from the parameter
    // order of Settings, where themes come first.
    const char* order[] = {"AnswersClosed", "AnswersOpen", "Chapters", "Questions", "Themes"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(errors[i].starts_with("Cannot read table Database/" + std::string(order[i])))
            << errors[i];
    // Awake runs once.
    db.Awake();
    // A second load would have doubled the five errors.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 5u);
}

TEST(DatabaseManager, RecordsOwnTheirTextOnceTheSettingsAndTheReadTextsAreGone) {
    DatabaseManager db;
    // Two rows with doubled quotes: the reader unescapes each into the same
    // buffer, so a cell kept as a view of that buffer would show the next one.
    auto settings = Settings(CLOSED, "1,101,\"\"\"Roma\"\"\"\n2,101,\"de \"\"Urbs\"\"\"\n",
                             CHAPTERS, THEMES, QUESTIONS);
    // Kept in a local so that the address range of the text can be compared with the loaded cells
    // after Awake.
    const auto themesText = settings->Themes->Read();
    ASSERT_TRUE(themesText);
    const std::string_view themes = themesText->Text();
    db.databaseSettings = settings;
    db.Awake();
    const CellText& name = db.ThemeEntries()[1]->Name;
    // Tests the address and not the characters: a cell that pointed into the read text would still
    // compare equal at this point.
    EXPECT_FALSE(name->data() >= themes.data() && name->data() < themes.data() + themes.size())
        << "a cell that views the read text dies with it";
    // The read texts go (freed: a view into them is caught under the sanitizers).
    db.databaseSettings.reset();
    // The manager and this local share the settings, so both must let go before the settings are
    // destroyed.
    settings.reset();
    EXPECT_EQ(name, "Geschiedenis");
    EXPECT_EQ(db.ThemeEntries()[0]->Name, "Aardrijkskunde");
    EXPECT_EQ(db.ThemeEntries()[0]->ColorString, "#46802a");
    EXPECT_EQ(db.ChapterEntries()[2]->Name, "Romeinen");
    EXPECT_EQ(db.AnswerEntries()[1]->Answer, "Den Haag");
    // The outer quotes only delimit the cell and each doubled pair inside becomes one, so three
    // quotes in a row leave a single one in the text.
    EXPECT_EQ(db.AnswerOpenEntries()[0]->Answer, "\"Roma\"");
    EXPECT_EQ(db.AnswerOpenEntries()[1]->Answer, "de \"Urbs\"");
    const QuestionEntry& article = *db.QuestionEntries()[1];
    EXPECT_EQ(article.QuestionTypeString, "artikel");
    EXPECT_EQ(article.Question, "Lees, en antwoord");
    EXPECT_EQ(article.ArticleTitle, "Titel");
    EXPECT_EQ(article.ArticleText, "Regel 1\nRegel 2");
    EXPECT_EQ(article.ArticleSource, "Bron");
    EXPECT_EQ(article.AnswerTypeString, "open");
    EXPECT_EQ(db.QuestionEntries()[0]->AnswerTypeString, "meerkeuze");
    // Absent and empty stay apart.
    EXPECT_EQ(db.QuestionEntries()[0]->ImagePath, std::string());
    // The comparison above already tells the two apart; this states outright that an empty cell is
    // present.
    EXPECT_TRUE(db.QuestionEntries()[0]->ImagePath.has_value());
}

TEST(CSVParser, KeepsEveryTextCellInTheTablesArenaAndRepeatedWordsOnce) {
    // Type words repeat down their columns, and come back after others.
    std::string text =
        "1,10,standaard,Eerste?,,,,,1,meerkeuze\n"
        "2,10,standaard,Tweede?,,,,,2,open\n"
        "3,10,artikel,Derde?,T,\"A \"\"b\"\"\",B,Plaatjes\\p,3,meerkeuze\n"
        "4,11,standaard,standaard,,,,,4,meerkeuze\n";
    auto rows = CSVParser::ParseEntries<QuestionEntry>(text);
    // The table owns what it keeps: the text the caller read may go.
    std::fill(text.begin(), text.end(), 'X');
    // The overwriting comes first, so a cell that still viewed this buffer would show "X" even if
    // the memory were not reused.
    text = std::string();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    const TableText& arena = rows->Text();
    for (const QuestionEntry* q : *rows)
        for (const CellText* cell :
             {&q->QuestionTypeString, &q->Question, &q->ArticleTitle, &q->ArticleText,
              &q->ArticleSource, &q->ImagePath, &q->AnswerTypeString}) {
            // An empty cell has no bytes to keep, so its address is not checked. The dereference
            // needs the cell to be present, which holds because all four rows have ten cells;
            // Explanation, the eleventh, is left out of the list for that reason.
            if ((*cell)->empty()) continue;
            EXPECT_TRUE(arena.InArena((*cell)->data()))
                << "question " << q->QuestionID << ": " << *cell;
        }
    const auto& q = *rows;
    EXPECT_EQ(q[2]->ArticleText, "A \"b\"");
    EXPECT_EQ(q[2]->ImagePath, "Plaatjes\\p");
    EXPECT_EQ(q[3]->ChapterID, 11);
    // The same word as in the type column of this row. Only its text is checked here, not whether
    // the two columns share a copy.
    EXPECT_EQ(q[3]->Question, "standaard");
    // A repeated word is one copy, in its column and after other words.
    EXPECT_EQ(q[0]->QuestionTypeString->data(), q[1]->QuestionTypeString->data());
    // Row 4 comes after an "artikel" row, so remembering only the previous word of the column
    // would not be enough to share this one.
    EXPECT_EQ(q[0]->QuestionTypeString->data(), q[3]->QuestionTypeString->data());
    EXPECT_EQ(q[0]->AnswerTypeString->data(), q[2]->AnswerTypeString->data());
    EXPECT_EQ(q[0]->AnswerTypeString->data(), q[3]->AnswerTypeString->data());
}

TEST(CellText, ReadsLikeAnOptionalStringAndOnlyATableMakesOne) {
    TableText arena;
    const CellText absent;
    const CellText empty = arena.Cell("");
    const CellText text = arena.Cell("Amsterdam");
    EXPECT_FALSE(absent.has_value());
    EXPECT_TRUE(empty.has_value());
    // Absent and empty are different values, also when compared with a plain literal.
    EXPECT_NE(absent, empty);
    EXPECT_NE(absent, "");
    EXPECT_EQ(absent, std::nullopt);
    EXPECT_EQ(absent.value_or("geen"), "geen");
    EXPECT_EQ(text.value_or("geen"), "Amsterdam");
    EXPECT_EQ(std::optional<std::string>(absent), std::nullopt);
    EXPECT_EQ(std::optional<std::string>(empty), std::string());
    // Reading an absent cell through value() throws the standard exception, so code written for
    // std::optional keeps working.
    EXPECT_THROW((void)absent.value(), std::bad_optional_access);
    // A cell made of any other text would dangle, or need a holder of its own.
    static_assert(!std::is_constructible_v<CellText, std::string_view>);
    static_assert(!std::is_constructible_v<CellText, const char*>);
    static_assert(!std::is_assignable_v<CellText&, const char*>);
}

TEST(CellText, KeepsAnyBytesOfAnyLengthAndCopiesShareThem) {
    // Lengths on both sides of each size of the length in front of the text,
    // with NUL bytes inside and at the ends.
    TableText arena;
    // The pairs lie around powers of two: 127 and 128 at 2^7, 16383 and 16384 at 2^14, 2097151 and
    // 2097152 at 2^21.
    for (const std::size_t length :
         {std::size_t(1), std::size_t(127), std::size_t(128), std::size_t(16383),
          std::size_t(16384), std::size_t(65536), std::size_t(2097151), std::size_t(2097152)}) {
        std::string bytes(length, 'a');
        // At length 1 the three writes hit the same byte, so the whole text is one NUL and must
        // still count as one byte long.
        bytes.front() = '\0';
        bytes[length / 2] = '\0';
        bytes.back() = '\0';
        SCOPED_TRACE(length);
        CellText cell = arena.Cell(bytes);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, bytes);
        EXPECT_EQ(cell->size(), length);
        EXPECT_TRUE(arena.InArena(cell->data())) << "a copy the table owns";
        const CellText copy = cell;
        // Starts with another text, so that the assignment has to replace something.
        CellText assigned = arena.Cell("x");
        assigned = cell;
        // Resetting one cell only makes that cell absent; the bytes belong to the arena, so the
        // copies go on reading them.
        cell.reset();
        EXPECT_FALSE(cell.has_value());
        EXPECT_EQ(copy, bytes);
        EXPECT_EQ(assigned->data(), copy->data());
        assigned = std::nullopt;
        EXPECT_EQ(assigned, std::nullopt);
    }
}

namespace {

// `text` in a block of its own, as the loader reads a table.
host::PageBlock BlockOf(std::string_view text) {
    // Sized to the text with no terminator added, so a parser of the block has to go by the length
    // of the view.
    host::PageBlock block(text.size());
    std::copy(text.begin(), text.end(), static_cast<char*>(block.Data()));
    return block;
}

// The table of `text` parsed over a block of its own; `read` is where that
// block is.
std::optional<EntryTable<QuestionEntry>> ParseInPlace(std::string_view text,
                                                      std::string_view* read) {
    host::PageBlock block = BlockOf(text);
    // The view is taken before the block is moved from and passed along with it, which relies on a
    // moved block keeping its bytes at the same address.
    const std::string_view inBlock(static_cast<const char*>(block.Data()), text.size());
    *read = inBlock;
    return CSVParser::ParseEntriesInPlace<QuestionEntry>(std::move(block), inBlock);
}

// Every text cell of every row, as one list.
std::vector<std::optional<std::string>> TextCells(const EntryTable<QuestionEntry>& rows) {
    // Cells become optional strings, so comparing two lists compares characters, not addresses,
    // and still tells absent from empty.
    std::vector<std::optional<std::string>> cells;
    for (const QuestionEntry* q : rows)
        for (const CellText* cell :
             {&q->QuestionTypeString, &q->Question, &q->ArticleTitle, &q->ArticleText,
              &q->ArticleSource, &q->ImagePath, &q->AnswerTypeString, &q->Explanation})
            cells.push_back(*cell);
    return cells;
}

}  // namespace

TEST(CSVParser, ATableParsedOverItsOwnTextKeepsItsCellsThereAndReadsAsACopy) {
    // Long and short cells, quoted ones with doubled quotes and line breaks,
    // repeated words, and a first cell with no room before it.
    std::string table =
        "\xEF\xBB\xBF"
        "1,1,standaard,\"Een, twee?\",,,,,1,open\r\n";
    // Adds 398 rows, IDs 2 to 399, whose article grows by three characters each time. Rows with an
    // ID divisible by 3 leave out the explanation: row 6 ends at "meerkeuze", row 7 has "Uitleg"
    // after it.
    for (int id = 2; id < 400; ++id)
        table += std::to_string(id) + ",7,artikel,Vraag " + std::to_string(id) + ",\"Titel \"\"" +
                 std::to_string(id) + "\"\"\",\"Regel\r\nregel\n" +
                 std::string(std::size_t(id) * 3, 'x') + "\",Bron,,1,meerkeuze" +
                 (id % 3 ? ",Uitleg\n" : "\n");
    table += "400,7,standaard," + std::string(20000, 'L') + ",,,,,1,open";
    // Both parses skip the three bytes of the byte order mark, so they read the same text from its
    // first digit on.
    const auto copied = CSVParser::ParseEntries<QuestionEntry>(std::string_view(table).substr(3));
    std::string_view read;
    const auto inPlace = ParseInPlace(table.substr(3), &read);
    ASSERT_TRUE(copied && inPlace);
    ASSERT_EQ(inPlace->size(), 400u);
    EXPECT_EQ(TextCells(*inPlace), TextCells(*copied));
    EXPECT_EQ((*inPlace)[398]->QuestionID, 399);
    // Index 5 is the row with ID 6, whose title is written with doubled quotes: unescaping in
    // place must leave the shorter text intact.
    EXPECT_EQ((*inPlace)[5]->ArticleTitle, "Titel \"6\"");
    // Nearly every kept cell is in the read block; the first had no room.
    const auto inRead = [read](const CellText& cell) {
        // The addresses are compared as integers because ordering pointers into different
        // allocations has no specified result. Testing the lower bound first keeps the unsigned
        // subtraction from wrapping.
        const auto at = reinterpret_cast<std::uintptr_t>(cell->data());
        const auto begin = reinterpret_cast<std::uintptr_t>(read.data());
        return at >= begin && at - begin < read.size();
    };
    EXPECT_FALSE(inRead((*inPlace)[0]->Question));
    const auto articles = std::count_if(inPlace->begin(), inPlace->end(), [&](auto* q) {
        return inRead(q->ArticleText) && inRead(q->Question);
    });
    // Only the 398 rows from the loop have an article text, so the bound leaves room for a few
    // cells kept elsewhere.
    EXPECT_GE(articles, 390);
}

TEST(CSVParser, LongCellsAndNulBytesReachTheRecordWhole) {
    // Both this article and the quoted cell below are longer than 65535 bytes, so a length cut to
    // 16 bits would show.
    const std::string article(70000, 'w');
    const std::string quoted = std::string(40000, 'q') + "\"\"" + std::string(40000, 'r');
    std::string table = "1,2,artikel,\"met";
    // Appended as a single character, because a literal passed as a C string would end at the NUL.
    table += '\0';
    table += "nul\",Titel,";
    table += article + "," + "\"" + quoted + "\"" +
             ",,3,open\n4,5,standaard,kort";  // the last cell ends the text
    const auto rows = CSVParser::ParseEntries<QuestionEntry>(table);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    const QuestionEntry& first = *(*rows)[0];
    // The explicit length, 3 + 1 + 3, is needed: a plain literal would compare only "met".
    EXPECT_EQ(first.Question, std::string_view("met\0nul", 7));
    EXPECT_EQ(first.ArticleText, article);
    EXPECT_EQ(first.ArticleSource, std::string(40000, 'q') + "\"" + std::string(40000, 'r'));
    EXPECT_EQ(first.ImagePath, "");
    EXPECT_EQ(first.Order, 3);
    EXPECT_EQ(first.GetAnswerType(), AnswerType::Open);
    EXPECT_EQ((*rows)[1]->Question, "kort");
    // The second row ends after four cells, so its answer type is absent, while the empty image
    // path of the first row is present.
    EXPECT_EQ((*rows)[1]->AnswerTypeString, std::nullopt);
}

TEST(CSVParser, ALargeTableKeepsEveryRecordInOrderAcrossItsBlocks) {
    std::string table;
    constexpr int ROWS = 20000;  // several blocks, each larger than the last
    // Row 8 reads 8,"H8""",1,1 and must give the name H8 with one quote behind it and order 1. The
    // doubled quote sends every name through unescaping, and the number in it shows up a record
    // that got its neighbour's text.
    for (int id = 1; id <= ROWS; ++id)
        table += std::to_string(id) + ",\"H" + std::to_string(id) + "\"\"\",1," +
                 std::to_string(id % 7) + "\n";
    const auto rows = CSVParser::ParseEntries<ChapterEntry>(table);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), std::size_t(ROWS));
    // IDs start at 1 and indexes at 0. The assertions stop at the first wrong record instead of
    // reporting thousands.
    for (int id = 1; id <= ROWS; ++id) {
        const ChapterEntry& chapter = *(*rows)[std::size_t(id - 1)];
        ASSERT_EQ(chapter.ChapterID, id);
        ASSERT_EQ(chapter.Name, "H" + std::to_string(id) + "\"");
        ASSERT_EQ(chapter.Order, id % 7);
    }
}
