#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/Entry.h"
#include "content/EntryTable.h"

using content::EntryTable;

namespace {

// Counts the records alive; its text lives on the heap, so that a record
// destroyed twice or never shows under the sanitizers too.
struct Counted : content::Entry {
    static inline int alive = 0;
    Counted() noexcept { ++alive; }
    ~Counted() override { --alive; }
    std::string text = std::string(40, 'x');
    int index = 0;
};

}  // namespace

TEST(EntryTable, RecordsStayInPlaceInRowOrderAndGoWithTheirTable) {
    {
        EntryTable<Counted> table;
        std::vector<Counted*> made;
        // Several blocks, the last one partly used.
        for (int i = 0; i < 1000; ++i) {
            Counted& record = table.Add();
            EXPECT_EQ(record.index, 0);
            EXPECT_EQ(record.DatabaseManager, nullptr);
            record.index = i;
            made.push_back(&record);
        }
        EXPECT_EQ(Counted::alive, 1000);
        EXPECT_EQ(table.Entries(), made);
        for (int i = 0; i < 1000; ++i) EXPECT_EQ(table[std::size_t(i)]->index, i);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(EntryTable, MovesHandTheRecordsOver) {
    {
        EntryTable<Counted> from;
        for (int i = 0; i < 300; ++i) from.Add().index = i;
        Counted* const first = from[0];

        EntryTable<Counted> to(std::move(from));
        EXPECT_EQ(to.size(), 300u);
        EXPECT_EQ(to[0], first);
        EXPECT_TRUE(from.empty());
        // A table moved from is empty and can be filled again.
        from.Add().index = 7;
        EXPECT_EQ(Counted::alive, 301);

        // Assigning drops the records the table held.
        to = std::move(from);
        EXPECT_EQ(Counted::alive, 1);
        ASSERT_EQ(to.size(), 1u);
        EXPECT_EQ(to[0]->index, 7);
        EXPECT_TRUE(from.empty());
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(EntryTable, AMovedFromTableHoldsNewCellsInAnArenaOfItsOwn) {
    const std::string first = "eerste \"cel\"";
    const std::string second = "tweede";
    EntryTable<Counted> from;
    {
        const content::CellText held = from.Text().Cell(first);
        EntryTable<Counted> to(std::move(from));
        EXPECT_EQ(held, first);
        // The arena went with `to` and goes with it now; writing there after
        // this is a use after free (caught under the sanitizers).
    }
    const content::CellText again = from.Text().Cell(second);
    EXPECT_EQ(again, second);
    {
        EntryTable<Counted> to;
        to = std::move(from);
        EXPECT_EQ(again, second);
    }
    EXPECT_EQ(from.Text().Cell(first), first);
}
