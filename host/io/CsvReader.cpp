#include "host/io/CsvReader.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first byte in [p, end) that ends an unquoted cell, or end. Sixteen
// bytes at a time where the processor allows: most of a table is plain text.
const char* FindStop(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i quote = _mm_set1_epi8('"');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, lf)),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, quote)));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0) return p + __builtin_ctz(unsigned(mask));
        p += 16;
    }
#endif
    while (p < end && !STOPS[static_cast<unsigned char>(*p)]) ++p;
    return p;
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
    if (cellIndex >= spans.size()) return {};
    return PositionOf(spans[cellIndex].start);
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
    spans.clear();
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

std::string_view CsvReader::View(const CellSpan& span) const {
    if (span.scratchIndex >= 0) return scratch[std::size_t(span.scratchIndex)];
    return text.substr(span.offset, span.length);
}

bool CsvReader::ReadRow(std::vector<std::string>& cells) {
    if (!ParseRow()) return false;
    const std::size_t count = spans.size();
    if (cells.size() < count) cells.resize(count);
    for (std::size_t i = 0; i < count; ++i) cells[i].assign(View(spans[i]));
    cells.resize(count);
    return true;
}

bool CsvReader::ReadRow(std::vector<std::string_view>& cells) {
    if (!ParseRow()) return false;
    cells.resize(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) cells[i] = View(spans[i]);
    return true;
}

bool CsvReader::ParseRow() {
    spans.clear();
    if (error || !SkipBlankLines()) return false;

    const char* data = text.data();
    const std::size_t size = text.size();
    int scratchUsed = 0;
    while (true) {
        while (pos < size && data[pos] == ' ') ++pos;
        const std::size_t cellStart = pos;

        if (pos < size && data[pos] == '"') {
            ++pos;
            const std::size_t contentStart = pos;
            int scratchIndex = -1;
            while (true) {
                const void* found = std::memchr(data + pos, '"', size - pos);
                if (found == nullptr)
                    return Fail(cellStart, cellStart, "quoted cell is never closed");
                const std::size_t quote = std::size_t(static_cast<const char*>(found) - data);
                const bool doubled = quote + 1 < size && data[quote + 1] == '"';
                if (doubled && scratchIndex < 0) {
                    // Only cells with "" are copied; the others stay views.
                    scratchIndex = scratchUsed++;
                    if (scratch.size() < std::size_t(scratchUsed)) scratch.emplace_back();
                    scratch[std::size_t(scratchIndex)].clear();
                }
                if (scratchIndex >= 0)
                    scratch[std::size_t(scratchIndex)].append(data + pos, quote + doubled - pos);
                if (doubled) {
                    pos = quote + 2;
                    continue;
                }
                spans.push_back({cellStart, contentStart, quote - contentStart, scratchIndex});
                pos = quote + 1;
                break;
            }
            while (pos < size && data[pos] == ' ') ++pos;
            if (pos < size && data[pos] != ',' && !IsLineBreak(data[pos]))
                return Fail(pos, cellStart, "text after the closing quote of a cell");
        } else {
            std::size_t end = std::size_t(FindStop(data + pos, data + size) - data);
            if (end < size && data[end] == '"')
                return Fail(end, cellStart, "double quote inside a cell that is not quoted");
            pos = end;
            while (end > cellStart && data[end - 1] == ' ') --end;
            spans.push_back({cellStart, cellStart, end - cellStart, -1});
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
    return true;
}

}  // namespace host
