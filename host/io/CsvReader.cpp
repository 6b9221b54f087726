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

}  // namespace

std::string CellExcerpt(std::string_view cell) {
    if (cell.size() <= CELL_EXCERPT_BYTES) return std::string(cell);
    std::size_t cut = CELL_EXCERPT_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    return std::string(cell.substr(0, cut)) + "\u2026";
}

namespace {

// Finds the bytes that end an unquoted cell (or make it bad): commas, line
// breaks and double quotes. Sixteen bytes at a time where the processor
// allows, and it keeps the last sixteen it looked at, which the short cells
// of a row mostly share. Made afresh for each row, so that it stays in
// registers (as a member of the reader it was slower).
class StopFinder {
public:
#if defined(__SSE2__)
    StopFinder(const char* text, const char* end) : text(text), end(end) {}
#else
    StopFinder(const char* /*text*/, const char* end) : end(end) {}
#endif

    // The first stop in [p, end), or end.
    const char* Find(const char* p) {
#if defined(__SSE2__)
        const std::size_t skip = std::size_t(p - text) - windowOffset;
        if (skip < 16) {
            const unsigned rest = windowStops >> skip;
            if (rest != 0) return p + __builtin_ctz(rest);
            p = text + windowOffset + 16;
        }
        while (end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')),
                                          _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                             _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                          _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
            const unsigned stops = unsigned(_mm_movemask_epi8(hits));
            if (stops != 0) {
                windowOffset = std::size_t(p - text);
                windowStops = stops;
                return p + __builtin_ctz(stops);
            }
            p += 16;
        }
#endif
        while (p < end && !STOPS[static_cast<unsigned char>(*p)]) ++p;
        return p;
    }

private:
#if defined(__SSE2__)
    const char* text;
#endif
    const char* end;
#if defined(__SSE2__)
    // text[windowOffset, windowOffset + 16) was looked at; bit i of
    // windowStops is set when text[windowOffset + i] is a stop.
    std::size_t windowOffset = std::size_t(-16);  // none yet
    unsigned windowStops = 0;
#endif
};

// The first double quote in [p, end), or end.
const char* FindQuote(const char* p, const char* end) {
    const void* found = std::memchr(p, '"', std::size_t(end - p));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

}  // namespace

CsvReader::CsvReader(std::string_view text) : text(text) {}

CsvPosition CsvReader::PositionOf(std::size_t offset) const {
    if (offset > text.size()) offset = text.size();
    if (offset < knownOffset) {
        knownOffset = 0;
        knownLine = 1;
        knownColumn = 1;
    }
    // From the last position asked, so that positions asked in text order
    // cost one pass over the text, however long its lines.
    std::size_t line = knownLine;
    std::size_t column = knownColumn;
    const char* data = text.data();
    for (std::size_t i = knownOffset; i < offset; ++i) {
        const char c = data[i];
        if (IsLineBreak(c)) {
            // CRLF is one line break: count its LF only when no CR precedes it.
            if (c == '\r' || i == 0 || data[i - 1] != '\r') ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    knownOffset = offset;
    knownLine = line;
    knownColumn = column;
    return {line, column};
}

CsvPosition CsvReader::CellPosition(std::size_t cellIndex) const {
    if (cellIndex >= cellStarts.size()) return {};
    return PositionOf(cellStarts[cellIndex]);
}

bool CsvReader::Fail(std::size_t offset, std::size_t cellStart, std::string message) {
    std::size_t cellEnd = cellStart;
    // A closed quoted part may hold commas and line breaks of its own: the
    // cell quoted in the error runs past it. One that never closes is shown
    // up to its first comma or line break.
    if (cellEnd < text.size() && text[cellEnd] == '"') {
        for (std::size_t i = cellEnd + 1; i < text.size(); ++i) {
            if (text[i] != '"') continue;
            if (i + 1 < text.size() && text[i + 1] == '"') {
                ++i;
                continue;
            }
            cellEnd = i + 1;
            break;
        }
    }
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
    cellStarts.clear();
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
    if (!ParseRow(rowViews)) {
        rowViews.clear();
        cells.clear();
        return false;
    }
    const std::size_t count = rowViews.size();
    if (cells.size() < count) cells.resize(count);
    for (std::size_t i = 0; i < count; ++i) cells[i].assign(rowViews[i]);
    cells.resize(count);
    return true;
}

bool CsvReader::ReadRow(std::vector<std::string_view>& cells) {
    if (ParseRow(cells)) return true;
    cells.clear();
    return false;
}

// Leaves `cells` half filled when it fails; the callers clear it.
bool CsvReader::ParseRow(std::vector<std::string_view>& cells) {
    cells.clear();
    cellStarts.clear();
    if (!unescapedCells.empty()) {
        unescaped.clear();
        unescapedCells.clear();
    }
    if (error || !SkipBlankLines()) return false;

    const char* const data = text.data();
    const char* const end = data + text.size();
    const auto offsetOf = [data](const char* p) { return std::size_t(p - data); };
    rowOffset = pos;
    const char* p = data + pos;
    StopFinder stops(data, end);
    while (true) {
        while (p < end && *p == ' ') ++p;
        const char* const cellStart = p;
        cellStarts.push_back(offsetOf(cellStart));

        if (p < end && *p == '"') {
            const char* const content = ++p;
            // Only cells with "" are copied (unescaped); the others stay views.
            std::optional<std::size_t> unescapedFrom;
            while (true) {
                const char* const quote = FindQuote(p, end);
                if (quote == end)
                    return Fail(offsetOf(cellStart), offsetOf(cellStart),
                                "quoted cell is never closed");
                const bool doubled = quote + 1 < end && quote[1] == '"';
                if (doubled && !unescapedFrom) unescapedFrom = unescaped.size();
                if (unescapedFrom) unescaped.append(p, quote + doubled);
                if (doubled) {
                    p = quote + 2;
                    continue;
                }
                if (unescapedFrom) {
                    unescapedCells.push_back(
                        {cells.size(), *unescapedFrom, unescaped.size() - *unescapedFrom});
                    cells.emplace_back();
                } else {
                    cells.emplace_back(content, std::size_t(quote - content));
                }
                p = quote + 1;
                break;
            }
            while (p < end && *p == ' ') ++p;
            if (p < end && *p != ',' && !IsLineBreak(*p))
                return Fail(offsetOf(p), offsetOf(cellStart),
                            "text after the closing quote of a cell");
        } else {
            const char* const stop = stops.Find(p);
            if (stop < end && *stop == '"')
                return Fail(offsetOf(stop), offsetOf(cellStart),
                            "double quote inside a cell that is not quoted");
            const char* cellEnd = stop;
            while (cellEnd > cellStart && cellEnd[-1] == ' ') --cellEnd;
            cells.emplace_back(cellStart, std::size_t(cellEnd - cellStart));
            p = stop;
        }

        if (p == end) break;
        const char separator = *p++;
        if (separator == ',') continue;
        // A line break ends the row.
        if (separator == '\r' && p < end && *p == '\n') ++p;
        break;
    }
    pos = offsetOf(p);
    // The unescaped text is complete only now: it may have moved while it grew.
    for (const UnescapedCell& cell : unescapedCells)
        cells[cell.cellIndex] = std::string_view(unescaped).substr(cell.offset, cell.length);
    return true;
}

}  // namespace host
