/*
 * Builds the errors and converts the single cells for the templates in the header. Parse picks an
 * AssignMember overload by the member's type; a false from it becomes a CellError and drops the
 * whole table, earlier rows included.
 */
#include "content/CSVParser.h"

namespace content {

std::string TableError::Describe() const {
    return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column) +
           ": " + message + ": \"" + cell + "\"";
}

TableError CSVParser::ReaderError(const host::CsvReader& reader) {
    // Dereferenced unchecked, so call this only when reader.Error() is set, as Read and Parse do
    // after their loops.
    const host::CsvError& e = *reader.Error();
    return {e.position, e.message, e.cell};
}

TableError CSVParser::CellError(const host::CsvReader& reader, std::size_t cellIndex,
                                std::string_view cell, std::string message) {
    return {reader.CellPosition(cellIndex), std::move(message), host::CellExcerpt(cell)};
}

bool CSVParser::AssignMember(int& member, std::string_view cell) {
    return AssignIntegerCell(member, cell);
}

bool CSVParser::AssignMember(bool& member, std::string_view cell) {
    // Only the cell is lowered, so `word` must be lower case: "TRUE" matches "true", " true" fails
    // on its size.
    const auto equalsIgnoringCase = [cell](std::string_view word) {
        if (cell.size() != word.size()) return false;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            char c = cell[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (cell == "1" || equalsIgnoringCase("true")) {
        member = true;
        return true;
    }
    if (cell == "0" || equalsIgnoringCase("false")) {
        member = false;
        return true;
    }
    return false;
}

bool CSVParser::AssignMember(std::string& member, std::string_view cell) {
    member.assign(cell);
    return true;
}

bool CSVParser::AssignMember(std::optional<std::string>& member, std::string_view cell) {
    // An empty cell gives an empty string, not nullopt.
    member = std::string(cell);
    return true;
}

}  // namespace content
