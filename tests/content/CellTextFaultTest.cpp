// A cell's assignment when making its holder fails, and addresses that do not
// leave room for the length beside them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "content/CellText.h"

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

// A long cell keeps its view in a holder; when the next holder cannot be
// made, the cell keeps its old text and is freed once (a double free here
// aborts, or is reported by the address sanitizer).
TEST(CellTextFaults, AssignmentThatCannotMakeItsHolderKeepsTheOldText) {
    const std::string first(70000, 'a');
    const std::string second(80000, 'b');
    const std::string shortText = "kort";
    struct Case {
        const char* name;
        void (*assign)(CellText& cell, const CellText& other, std::string_view text);
    };
    const Case cases[] = {
        {"from text", [](CellText& cell, const CellText&, std::string_view text) { cell = text; }},
        {"from a long cell",
         [](CellText& cell, const CellText& other, std::string_view) { cell = other; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string* before : {&first, &shortText}) {
            const CellText other(std::string_view{second});
            {
                CellText cell(std::string_view{*before});
                failAllocations = 1;
                EXPECT_THROW(c.assign(cell, other, second), std::bad_alloc);
                failAllocations = 0;
                EXPECT_EQ(cell, *before);
                EXPECT_EQ(cell->data(), before->data());
                c.assign(cell, other, second);
                EXPECT_EQ(cell, second);
            }
            // Copies made before and after the failure stay whole too.
            CellText copy(std::string_view{first});
            CellText kept = copy;
            failAllocations = 1;
            EXPECT_THROW(CellText{copy}, std::bad_alloc);
            failAllocations = 0;
            EXPECT_EQ(kept, first);
        }
    }
}

#if defined(__x86_64__) || defined(_M_X64)
// An address with its top bits in use cannot carry the length: the cell
// keeps the whole view, short or long, and copies and moves keep it.
TEST(CellTextFaults, HighAddressesKeepTheirWholeView) {
    const auto* high = reinterpret_cast<const char*>(std::uintptr_t(0xFFFF800000001000u));
    for (const std::size_t size : {std::size_t(0), std::size_t(5), std::size_t(70000)}) {
        SCOPED_TRACE(size);
        CellText cell(std::string_view(high, size));
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->data(), high);
        EXPECT_EQ(cell->size(), size);
        CellText copy = cell;
        CellText moved = std::move(cell);
        EXPECT_FALSE(cell.has_value());
        EXPECT_EQ(copy->data(), high);
        EXPECT_EQ(moved->size(), size);
        copy = moved;
        EXPECT_EQ(copy->data(), high);
    }
}
#endif

}  // namespace
