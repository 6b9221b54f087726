#include "host/io/CsvReader.h"

#include <array>
#include <cstring>

namespace host {

namespace {

// Bytes that end an unquoted cell (or make it bad).
constexpr std::array<bool, 256> MakeStops() {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(',')] = true;
    stops[static_cast<unsigned char>('\n')] = true;
    stops[static_cast<unsigned char>('\r')] = true;
    stops[static_cast<unsigned char>('"')] = true;
    return stops;
}
constexpr std::array<bool, 256> STOPS = MakeStops();

constexpr std::size_t MAX_QUOTED_CELL = 60;

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

CsvReader::CsvReader(std::string_view text) : text(text) {}

CsvPosition CsvReader::PositionOf(std::size_t offset) const {
    if (offset > text.size()) offset = text.size();
    if (offset < knownOffset) {
        knownOffset = 0;
        knownLine = 1;
    }
    std::size_t line = knownLine;
    const char* data = text.data();
    for (std::size_t i = knownOffset; i < offset; ++i) {
        // CRLF is one line break: count its LF only when no CR precedes it.
        if (data[i] == '\r' || (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))) ++line;
    }
    knownOffset = offset;
    knownLine = line;

    std::size_t lineStart = offset;
    while (lineStart > 0 && !IsLineBreak(data[lineStart - 1])) --lineStart;
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(data[i]) & 0xC0) != 0x80) ++column;
    return {line, column};
}

CsvPosition CsvReader::CellPosition(std::size_t cellIndex) const {
    if (cellIndex >= cellOffsets.size()) return {};
    return PositionOf(cellOffsets[cellIndex]);
}

bool CsvReader::Fail(std::size_t offset, std::size_t cellStart, std::string message) {
    std::size_t cellEnd = cellStart;
    while (cellEnd < text.size() && text[cellEnd] != ',' && !IsLineBreak(text[cellEnd])) ++cellEnd;
    std::string cell(text.substr(cellStart, cellEnd - cellStart));
    if (cell.size() > MAX_QUOTED_CELL) {
        std::size_t cut = MAX_QUOTED_CELL;
        while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
        cell.resize(cut);
        cell += "...";
    }
    error = CsvError{PositionOf(offset), std::move(message), std::move(cell)};
    pos = text.size();
    cellOffsets.clear();
    return false;
}

bool CsvReader::SkipBlankLines() {
    const std::size_t size = text.size();
    while (pos < size) {
        std::size_t p = pos;
        while (p < size && text[p] == ' ') ++p;
        if (p == size) {
            pos = size;
            return false;
        }
        if (!IsLineBreak(text[p])) return true;
        pos = p + 1;
        if (text[p] == '\r' && pos < size && text[pos] == '\n') ++pos;
    }
    return false;
}

bool CsvReader::ReadRow(std::vector<std::string>& cells) {
    cellOffsets.clear();
    if (error || !SkipBlankLines()) return false;

    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t count = 0;
    while (true) {
        while (pos < size && data[pos] == ' ') ++pos;
        const std::size_t cellStart = pos;
        cellOffsets.push_back(cellStart);
        if (count == cells.size()) cells.emplace_back();
        std::string& cell = cells[count++];

        if (pos < size && data[pos] == '"') {
            cell.clear();
            ++pos;
            while (true) {
                const void* found = std::memchr(data + pos, '"', size - pos);
                if (found == nullptr)
                    return Fail(cellStart, cellStart, "quoted cell is never closed");
                const std::size_t quote = static_cast<const char*>(found) - data;
                cell.append(data + pos, quote - pos);
                if (quote + 1 < size && data[quote + 1] == '"') {
                    cell.push_back('"');
                    pos = quote + 2;
                    continue;
                }
                pos = quote + 1;
                break;
            }
            while (pos < size && data[pos] == ' ') ++pos;
            if (pos < size && data[pos] != ',' && !IsLineBreak(data[pos]))
                return Fail(pos, cellStart, "text after the closing quote of a cell");
        } else {
            std::size_t end = pos;
            while (end < size && !STOPS[static_cast<unsigned char>(data[end])]) ++end;
            if (end < size && data[end] == '"')
                return Fail(end, cellStart, "double quote inside a cell that is not quoted");
            pos = end;
            while (end > cellStart && data[end - 1] == ' ') --end;
            cell.assign(data + cellStart, end - cellStart);
        }

        if (pos >= size) break;
        if (data[pos] == ',') {
            ++pos;
            continue;
        }
        // A line break ends the row.
        if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') ++pos;
        ++pos;
        break;
    }
    cells.resize(count);
    return true;
}

}  // namespace host
