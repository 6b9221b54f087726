/*
 * Pins down which rows, cells, errors and positions the CSV reader yields for a given text. Most
 * tests read a whole text through one helper, which collects rows until the reader returns false
 * and then passes on its error, if there is one. Fixed tables cover the dialect and the faults,
 * and smaller tests drive the reader row by row to check positions and the reuse of the caller's
 * vector. The last test builds random rows along with the cells they should give, to reach lengths
 * the tables do not.
 */
#include <gtest/gtest.h>

#include <random>

#include "host/io/CsvReader.h"

using host::CsvPosition;
using host::CsvReader;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// ReadRow returns false both at the end of the text and at a fault, so only the error tells a
// complete read from one cut short. Rows read before a fault are still returned.
Rows ReadAll(std::string_view text, std::optional<host::CsvError>* error = nullptr) {
    CsvReader reader(text);
    Rows rows;
    std::vector<std::string> cells;
    while (reader.ReadRow(cells)) rows.push_back(cells);
    if (error != nullptr) *error = reader.Error();
    return rows;
}

}  // namespace

// Rows need not be equally long, a comma at the end of a line adds an empty cell, and line breaks
// inside quotes are kept byte for byte.
TEST(CsvReader, Dialect) {
    const struct {
        const char* text;
        Rows rows;
    } cases[] = {
        {"", {}},
        {"a,b\nc", {{"a", "b"}, {"c"}}},
        {"a,b\n", {{"a", "b"}}},
        {"a\rb\r\nc\n\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        // Blank and spaces-only lines are skipped wherever they are.
        {"\n\r\n   \na\n \t\n  \r\n\n", {{"a"}, {"\t"}}},
        {"   ", {}},
        // Only U+0020 is trimmed, and only outside quotes.
        {"  a b  ,\tc\t, \" d \" ", {{"a b", "\tc\t", " d "}}},
        {"\"x, \"\"y\"\"\",z", {{"x, \"y\"", "z"}}},
        {"\"\"\"\"", {{"\""}}},
        {"\"\",", {{"", ""}}},
        {"1,\"two\nlines\r\nhere\",3\n4", {{"1", "two\nlines\r\nhere", "3"}, {"4"}}},
        {",,", {{"", "", ""}}},
        {"a,\n", {{"a", ""}}},
        {"# not a comment,x", {{"# not a comment", "x"}}},
        {"a\nb,c,d\ne,f", {{"a"}, {"b", "c", "d"}, {"e", "f"}}},
        {"caf\xC3\xA9,\xE2\x82\xAC", {{"caf\xC3\xA9", "\xE2\x82\xAC"}}},
    };
    for (const auto& c : cases) {
        std::optional<host::CsvError> error;
        EXPECT_EQ(ReadAll(c.text, &error), c.rows) << c.text;
        // Checked apart from the rows, because a fault after the last expected row would leave the
        // rows equal.
        EXPECT_FALSE(error) << c.text;
    }
}

TEST(CsvReader, BadDataNamesLineColumnAndCell) {
    const struct {
        const char* text;
        // Lines and columns count from 1 and point at the offending character: in c,d"e the quote
        // is column 4. A quoted cell that is never closed is reported at its opening quote.
        CsvPosition at;
        const char* message;
        // The cell as written, with its quotes but without leading spaces, running past the fault
        // up to the next comma or line end.
        const char* cell;
        std::size_t rowsBefore;
    } cases[] = {
        {"a,b\nc,d\"e,f", {2, 4}, "double quote inside a cell that is not quoted", "d\"e", 1},
        {"ab\"", {1, 3}, "double quote inside a cell that is not quoted", "ab\"", 0},
        {"x\r\n\"multi\nline\",  y\"z",
         {3, 10},
         "double quote inside a cell that is not quoted",
         "y\"z",
         1},
        {"a\n\"open,b\nc", {2, 1}, "quoted cell is never closed", "\"open", 1},
        {"\"a\" b,c", {1, 5}, "text after the closing quote of a cell", "\"a\" b", 0},
        // The quoted part is quoted whole, its comma and doubled quote included.
        {"\"a, \"\"b\"x,1", {1, 9}, "text after the closing quote of a cell", "\"a, \"\"b\"x", 0},
        // Columns count characters, not bytes.
        {"\xC3\xA9\xC3\xA9,x\"", {1, 5}, "double quote inside a cell that is not quoted", "x\"", 0},
        // Found by the sixteen-byte scan: past a first sixteen, and in a row
        // whose first cells were read from one sixteen.
        {"abcdefghijklmnopqrstuvwxyz0123456789\"z,1",
         {1, 37},
         "double quote inside a cell that is not quoted",
         "abcdefghijklmnopqrstuvwxyz0123456789\"z",
         0},
        {"1,2,3,4,5,6,7,8,9,10\n1,2,3,4,5\"",
         {2, 10},
         "double quote inside a cell that is not quoted",
         "5\"",
         1},
    };
    for (const auto& c : cases) {
        std::optional<host::CsvError> error;
        const Rows rows = ReadAll(c.text, &error);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->position, c.at) << c.text;
        EXPECT_EQ(error->message, c.message) << c.text;
        EXPECT_EQ(error->cell, c.cell) << c.text;
        EXPECT_EQ(rows.size(), c.rowsBefore) << c.text;
    }
}

TEST(CsvReader, StopsForGoodAfterAnErrorAndShortensLongCells) {
    // The cell is 202 characters long, so the error carries its first 60 and three dots.
    const std::string longCell = "a\"" + std::string(200, 'b');
    const std::string text = longCell + "\nok";
    CsvReader reader(text);
    std::vector<std::string> cells;
    EXPECT_FALSE(reader.ReadRow(cells));
    // A second call must not skip ahead to the good row after the fault.
    EXPECT_FALSE(reader.ReadRow(cells));
    ASSERT_TRUE(reader.Error());
    EXPECT_EQ(reader.Error()->cell, longCell.substr(0, 60) + "...");
}

TEST(CsvReader, CellPositionsOfEachRow) {
    CsvReader reader("\n id , \"two\nlines\",x\r\n\r\n  y,\"z\"");
    std::vector<std::string> cells;
    ASSERT_TRUE(reader.ReadRow(cells));
    EXPECT_EQ(reader.CellCount(), 3u);
    EXPECT_EQ(reader.RowPosition(), (CsvPosition{2, 2}));
    EXPECT_EQ(reader.CellPosition(1), (CsvPosition{2, 7}));
    EXPECT_EQ(reader.CellPosition(2), (CsvPosition{3, 8}));
    ASSERT_TRUE(reader.ReadRow(cells));
    EXPECT_EQ(reader.CellPosition(0), (CsvPosition{5, 3}));
    EXPECT_EQ(reader.CellPosition(1), (CsvPosition{5, 5}));
    // Asking out of order still answers right.
    EXPECT_EQ(reader.PositionOf(1), (CsvPosition{2, 1}));
    // False without an error means the text has simply ended.
    EXPECT_FALSE(reader.ReadRow(cells));
    EXPECT_FALSE(reader.Error());
}

TEST(CsvReader, ReusesTheCallersCells) {
    CsvReader reader("a,b,c\nd\n");
    // Longer than either row, so cells left over from before would show: the vector has to shrink
    // to three and then to one.
    std::vector<std::string> cells{"old", "old", "old", "old", "old"};
    ASSERT_TRUE(reader.ReadRow(cells));
    EXPECT_EQ(cells, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_TRUE(reader.ReadRow(cells));
    EXPECT_EQ(cells, (std::vector<std::string>{"d"}));
}

// Rows long enough for the reader's sixteen-byte scanning, which the short
// cases above hardly reach: every kind of cell at many lengths, built
// together with the cells they must read back as.
TEST(CsvReader, LongMixedRowsReadBackAsBuilt) {
    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(2024);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto spaces = [&] { return std::string(std::size_t(pick(3)), ' '); };
    const char* const rowEnds[] = {"\n", "\r", "\r\n"};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        Rows expected;
        const int rowCount = 1 + pick(5);
        for (int r = 0; r < rowCount; ++r) {
            // An extra blank line that must give no row. After a row ended by \r, the added \n
            // merges into a single \r\n, which changes nothing in the expected rows.
            if (pick(4) == 0) text += pick(2) == 0 ? "\n" : "   \n";
            std::vector<std::string> row;
            // Tells a lone "" from a blank line: both read as one empty cell, but only the quoted
            // one counts as a row.
            bool onlyAnUnquotedCell = true;
            const int cellCount = 1 + pick(12);
            for (int c = 0; c < cellCount; ++c) {
                if (c > 0) text += ',';
                text += spaces();
                std::string cell;
                // About a third of the cells may be up to 44 characters long, enough to span
                // several sixteen-byte blocks; the rest have 0 to 3, so that many cells share one
                // block.
                const int length = pick(3) == 0 ? pick(45) : pick(4);
                if (pick(3) == 0) {
                    onlyAnUnquotedCell = false;
                    text += '"';
                    for (int i = 0; i < length; ++i) {
                        const char ch = "ab ,\"\n\r"[pick(7)];
                        cell += ch;
                        text += ch;
                        // A quote is doubled in the text but stays single in the expected cell.
                        // The spaces, commas and line ends drawn here are kept as they are.
                        if (ch == '"') text += '"';
                    }
                    text += '"';
                } else {
                    for (int i = 0; i < length; ++i) cell += "ab c"[pick(4)];
                    text += cell;
                    // The text already holds the untrimmed cell; only the expected value is
                    // trimmed. For a cell of spaces alone the search gives npos, so this erases
                    // everything, and in the next line npos + 1 wraps to 0, which is harmless on
                    // an empty string.
                    cell.erase(0, cell.find_first_not_of(' '));
                    cell.erase(cell.find_last_not_of(' ') + 1);
                }
                text += spaces();
                row.push_back(cell);
            }
            // A row of one unquoted cell that is empty or spaces is a blank line.
            if (!(onlyAnUnquotedCell && row.size() == 1 && row[0].empty())) expected.push_back(row);
            // Rows in between need a line end to stay apart; the last one gets it only half the
            // time, so both endings of a text are covered.
            if (r + 1 < rowCount || pick(2) == 0) text += rowEnds[pick(3)];
        }
        std::optional<host::CsvError> error;
        ASSERT_EQ(ReadAll(text, &error), expected) << text;
        ASSERT_FALSE(error) << text;
    }
}
