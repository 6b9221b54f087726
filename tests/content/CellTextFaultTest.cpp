// A cell's copies and assignments when no memory can be had.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "content/CellText.h"
#include "content/EntryTable.h"

using content::CellText;

namespace {

// Allocations on this thread fail while this is above zero.
thread_local int failAllocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (failAllocations > 0) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The sanitizers tag every form of new, so the nothrow form is replaced too:
// otherwise its blocks would come back through the free below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (failAllocations > 0) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A table makes its cells (and may fail to find room for them); a cell once
// made is a pointer, so copying and assigning it cannot fail, whatever its
// length, even when no allocation would succeed.
TEST(CellTextFaults, CopyingAndAssigningCellsNeedsNoMemory) {
    content::TableText text;
    std::vector<std::string> texts;
    for (const std::size_t length : {0, 1, 127, 128, 16383, 16384, 70000, 200000})
        texts.push_back(std::string(length, char('a' + texts.size())));
    std::vector<CellText> cells;
    for (const std::string& t : texts) cells.push_back(text.Cell(t));
    cells.push_back(CellText());
    // Checked without gtest while allocations fail: its messages allocate.
    const auto holds = [&](const CellText& cell, std::size_t i) {
        return i == texts.size() ? !cell.has_value() : cell == texts[i];
    };
    std::vector<CellText> copies(cells.size());
    int wrong = 0;
    failAllocations = 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            CellText cell = cells[j];
            CellText moved = std::move(cell);
            cell = cells[i];
            wrong += !holds(cell, i) + !holds(moved, j);
            moved = cell;
            wrong += !holds(moved, i);
        }
        copies[i] = cells[i];
    }
    failAllocations = 0;
    EXPECT_EQ(wrong, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_TRUE(holds(copies[i], i)) << i;
}

}  // namespace
