#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// 1-based line and column (in characters) of a place in a CSV text.
struct CsvPosition {
    std::size_t line = 0;
    std::size_t column = 0;

    bool operator==(const CsvPosition&) const = default;
};

struct CsvError {
    CsvPosition position;
    std::string message;  // what is wrong, in English
    std::string cell;     // the offending cell as written (shortened when long)
};

// Reads the content tables' dialect, one row at a time:
// - cells are separated by ","; a cell may be enclosed in double quotes, and
//   then holds commas and line breaks, with "" standing for one quote;
// - a double quote in a cell that is not enclosed in quotes is an error;
// - spaces (U+0020 only) around a cell, outside its quotes, are dropped;
// - a row ends at LF, CR or CRLF; the last row needs no line break;
// - blank lines and lines of only spaces are skipped;
// - no comments, no header, rows may differ in length.
// The reader keeps a view of the text, which must outlive it.
// The start of a cell for a message: at most CELL_EXCERPT_BYTES bytes, cut
// on a character boundary, and an ellipsis when cut. A cell may be as long
// as its table; a message never needs more than its start.
inline constexpr std::size_t CELL_EXCERPT_BYTES = 80;
std::string CellExcerpt(std::string_view cell);

class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // Reads the next row into `cells` (replacing what was there, reusing its
    // strings). Returns false, leaving `cells` empty, at the end of the text or
    // on an error; after an error Error() is set and every later call returns
    // false.
    bool ReadRow(std::vector<std::string>& cells);

    // The same, without copying: the views point into the text or, for cells
    // with doubled quotes, into the reader, and hold until the next call.
    bool ReadRow(std::vector<std::string_view>& cells);

    const std::optional<CsvError>& Error() const { return error; }

    // Where the cells of the last row read begin (for a quoted cell: its
    // opening quote). Computed on demand, so the fast path counts no lines.
    CsvPosition CellPosition(std::size_t cellIndex) const;
    CsvPosition RowPosition() const { return CellPosition(0); }
    std::size_t CellCount() const { return cellStarts.size(); }

    // Position of a byte offset in the text.
    CsvPosition PositionOf(std::size_t offset) const;

    // Where the last row read begins (the start of its line), as a byte
    // offset in the text: the reader never reads the text before it again,
    // except to find a place asked of it.
    std::size_t RowOffset() const { return rowOffset; }

private:
    // A cell of the current row with "" in it: its text without the doubled
    // quotes is unescaped[offset, offset + length).
    struct UnescapedCell {
        std::size_t cellIndex;
        std::size_t offset;
        std::size_t length;
    };

    bool ParseRow(std::vector<std::string_view>& cells);
    bool Fail(std::size_t offset, std::size_t cellStart, std::string message);
    // Skips blank lines; false when only blank lines remain.
    bool SkipBlankLines();

    std::string_view text;
    std::size_t pos = 0;
    std::size_t rowOffset = 0;
    std::vector<std::size_t> cellStarts;  // offsets in the text, one per cell of the row
    std::string unescaped;
    std::vector<UnescapedCell> unescapedCells;
    std::vector<std::string_view> rowViews;  // the row behind ReadRow with owned cells
    std::optional<CsvError> error;

    // Last answer of PositionOf, so that positions asked in text order cost
    // one pass over the text in total.
    mutable std::size_t knownOffset = 0;
    mutable std::size_t knownLine = 1;
    mutable std::size_t knownColumn = 1;
};

}  // namespace host
