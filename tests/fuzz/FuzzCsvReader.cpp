// The content tables' CSV reader on any bytes: it must end (with rows or an
// error), never read outside the text, and both row forms must agree.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/io/CsvReader.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool Within(const host::CsvPosition& position, std::size_t lines, std::size_t size) {
    return position.line >= 1 && position.line <= lines && position.column >= 1 &&
           position.column <= size + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) ++lines;

    host::CsvReader owned(text);
    host::CsvReader viewed(text);
    std::vector<std::string> cells;
    std::vector<std::string_view> views;
    std::size_t rows = 0;
    for (;;) {
        const bool gotOwned = owned.ReadRow(cells);
        const bool gotView = viewed.ReadRow(views);
        Check(gotOwned == gotView);
        if (!gotOwned) {
            Check(cells.empty() && views.empty());
            break;
        }
        // Every row has a cell, and a row of text takes at least one byte.
        Check(!cells.empty() && cells.size() == views.size());
        Check(++rows <= size);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Check(cells[i] == views[i]);
            Check(Within(viewed.CellPosition(i), lines, size));
        }
        Check(viewed.CellCount() == views.size());
    }
    Check(owned.Error().has_value() == viewed.Error().has_value());
    if (const auto& error = owned.Error()) {
        Check(!error->message.empty());
        Check(Within(error->position, lines, size));
        Check(error->position == viewed.Error()->position);
        // After an error every later call stays at the end.
        Check(!owned.ReadRow(cells) && cells.empty());
    }
    return 0;
}
