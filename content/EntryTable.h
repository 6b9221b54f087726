#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "content/CellText.h"
#include "host/io/PageBlock.h"

namespace content {

// The text that the records of one table's cells view, length-prefixed (see
// CellText), in blocks that never move: the block the table's text was read
// into, whose front the loader writes the kept cells over once the reader is
// past them (so that a large table's text costs no second copy), and an arena
// for the cells that do not fit there (and for tables given as text), plus
// any sources kept alongside (a tool that also shows the rows as written).
class TableText {
public:
    TableText() = default;
    // A text moved from is empty: its blocks went with the move, so it must
    // not write there any more.
    TableText(TableText&& other) noexcept { Take(other); }
    TableText& operator=(TableText&& other) noexcept {
        if (this != &other) Take(other);
        return *this;
    }
    TableText(const TableText&) = delete;
    TableText& operator=(const TableText&) = delete;

    // Keeps `source` alive with the table.
    void Keep(std::shared_ptr<const void> source) { kept.push_back(std::move(source)); }

    // A copy of `text` in the arena, which lives as long as the table.
    CellText Cell(std::string_view text) {
        if (text.empty()) return CellText::At(CellText::EMPTY);
        const std::size_t bytes = CellText::PrefixBytes(text.size()) + text.size();
        char* at = Place(bytes);
        std::memcpy(CellText::WritePrefix(at, text.size()), text.data(), text.size());
        held += bytes;
        return CellText::At(at);
    }

    // Takes the block the table's text was read into (see Compact); the
    // text's bytes are overwritten from its start.
    void Adopt(host::PageBlock block) {
        adopted = std::move(block);
        compactAt = static_cast<char*>(adopted.Data());
    }
    // `cell` kept in the adopted block when it fits below `limit`, a place
    // in that block that nothing reads again; else in the arena. `cell` may
    // lie in the block, at or above `limit`.
    CellText Compact(std::string_view cell, const char* limit) {
        if (cell.empty()) return CellText::At(CellText::EMPTY);
        const std::size_t bytes = CellText::PrefixBytes(cell.size()) + cell.size();
        // As integers: the arena's cells are not in the block.
        const auto at = reinterpret_cast<std::uintptr_t>(compactAt);
        if (compactAt == nullptr || reinterpret_cast<std::uintptr_t>(limit) - at < bytes ||
            reinterpret_cast<std::uintptr_t>(limit) < at)
            return Cell(cell);
        char* const cellAt = compactAt;
        std::memcpy(CellText::WritePrefix(cellAt, cell.size()), cell.data(), cell.size());
        compactAt += bytes;
        held += bytes;
        return CellText::At(cellAt);
    }

    // Once the last cell is in: the unused ends of the current arena block
    // and of the adopted block go back.
    void Trim() noexcept {
        TrimArena();
        if (compactAt != nullptr)
            adopted.Trim(std::size_t(compactAt - static_cast<char*>(adopted.Data())));
    }

    // Whether `at` lies in this table's text (for checks).
    bool InArena(const char* at) const {
        // As integers: `<` between pointers into different blocks is undefined.
        const auto where = reinterpret_cast<std::uintptr_t>(at);
        const auto in = [where](const host::PageBlock& block) {
            const auto begin = reinterpret_cast<std::uintptr_t>(block.Data());
            return where >= begin && where - begin < block.Size();
        };
        return in(adopted) || std::any_of(blocks.begin(), blocks.end(), in);
    }

    // The bytes the kept cells take, lengths included (for measuring).
    std::size_t HeldBytes() const { return held; }

private:
    static constexpr std::size_t FIRST_BLOCK = 16 * 1024;
    static constexpr std::size_t LARGEST_BLOCK = 2 * host::PageBlock::LARGE_PAGE;

    void TrimArena() noexcept {
        if (current != nullptr) blocks[currentBlock].Trim(used);
    }

    void Take(TableText& other) noexcept {
        kept = std::exchange(other.kept, {});
        blocks = std::exchange(other.blocks, {});
        current = std::exchange(other.current, nullptr);
        currentBlock = std::exchange(other.currentBlock, 0);
        room = std::exchange(other.room, 0);
        used = std::exchange(other.used, 0);
        adopted = std::move(other.adopted);
        compactAt = std::exchange(other.compactAt, nullptr);
        held = std::exchange(other.held, 0);
    }

    // Room for `bytes` in the arena.
    char* Place(std::size_t bytes) {
        if (room - used < bytes) {
            // Blocks double as the table grows, so a large table's text lands
            // on large pages in a few blocks; a long cell gets its own.
            const std::size_t next = std::min(room == 0 ? FIRST_BLOCK : 2 * room, LARGEST_BLOCK);
            if (bytes > next / 4) return NewBlock(bytes);
            TrimArena();
            current = NewBlock(next);
            currentBlock = blocks.size() - 1;
            room = next;
            used = 0;
        }
        char* at = current + used;
        used += bytes;
        return at;
    }
    char* NewBlock(std::size_t bytes) {
        host::PageBlock block(bytes);
        if (block.Data() == nullptr) throw std::bad_alloc();
        blocks.push_back(std::move(block));
        return static_cast<char*>(blocks.back().Data());
    }

    std::vector<std::shared_ptr<const void>> kept;
    std::vector<host::PageBlock> blocks;
    char* current = nullptr;
    std::size_t currentBlock = 0;
    std::size_t room = 0;
    std::size_t used = 0;
    host::PageBlock adopted;
    char* compactAt = nullptr;  // where the next compacted cell goes
    std::size_t held = 0;
};

// The records of one table, in row order, and the text their cells view.
// They are made in blocks that double up to LARGEST_BLOCK, so that loading a
// large table costs a few allocations instead of one per row (their pages
// made at once, see host::PageBlock), and they never move: pointers to them
// stay valid as long as the table lives.
template <typename T>
class EntryTable {
public:
    EntryTable() = default;
    EntryTable(EntryTable&& other) noexcept
        : blocks(std::exchange(other.blocks, {})),
          usedInLastBlock(std::exchange(other.usedInLastBlock, 0)),
          entries(std::exchange(other.entries, {})),
          text(std::move(other.text)) {}
    EntryTable& operator=(EntryTable&& other) noexcept {
        if (this != &other) {
            DestroyEntries();
            blocks = std::exchange(other.blocks, {});
            usedInLastBlock = std::exchange(other.usedInLastBlock, 0);
            entries = std::exchange(other.entries, {});
            text = std::move(other.text);
        }
        return *this;
    }
    EntryTable(const EntryTable&) = delete;
    EntryTable& operator=(const EntryTable&) = delete;
    ~EntryTable() { DestroyEntries(); }

    // A new record with its initial values, placed at the end. It is made
    // here, not with its block, so it is still in the cache when it is filled.
    T& Add() {
        if (blocks.empty() || usedInLastBlock == blocks.back().count) {
            // Blocks grow with the table, so a large one takes few of them.
            const std::size_t count =
                blocks.empty() ? FIRST_BLOCK : std::min(2 * blocks.back().count, LARGEST_BLOCK);
            host::PageBlock memory(count * sizeof(Slot));
            if (memory.Data() == nullptr) throw std::bad_alloc();
            blocks.push_back({std::move(memory), count});
            usedInLastBlock = 0;
        }
        Slot* const slots = static_cast<Slot*>(blocks.back().memory.Data());
        T* entry = ::new (static_cast<void*>(&slots[usedInLastBlock])) T;
        // Counted in its block from here on, so destroyed with the table even
        // if listing it fails.
        ++usedInLastBlock;
        entries.push_back(entry);
        return *entry;
    }

    // Once the last record is in: the unused end of the last block goes back.
    void Trim() noexcept {
        if (!blocks.empty()) blocks.back().memory.Trim(usedInLastBlock * sizeof(Slot));
    }

    // What the records' text cells view.
    TableText& Text() { return text; }
    const TableText& Text() const { return text; }

    const std::vector<T*>& Entries() const { return entries; }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    T* operator[](std::size_t i) const { return entries[i]; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static constexpr std::size_t FIRST_BLOCK = 64;
    // Just past a large page, which fills several times quicker than small ones.
    static constexpr std::size_t LARGEST_BLOCK =
        std::max<std::size_t>(4096, host::PageBlock::LARGE_PAGE / sizeof(T) + 1);

    // Room for one record, made later in place.
    struct alignas(T) Slot {
        std::byte bytes[sizeof(T)];
    };
    struct Block {
        host::PageBlock memory;
        std::size_t count;
    };

    void DestroyEntries() noexcept {
        // Last made, first gone, a block at a time, each block freed while
        // what its records own is fresh in the cache. Every record here is
        // exactly a T: no virtual call needed.
        for (std::size_t b = blocks.size(); b-- > 0;) {
            Slot* const slots = static_cast<Slot*>(blocks[b].memory.Data());
            for (std::size_t i = b + 1 == blocks.size() ? usedInLastBlock : blocks[b].count;
                 i-- > 0;)
                std::launder(reinterpret_cast<T*>(&slots[i]))->T::~T();
            blocks[b].memory = host::PageBlock();
        }
        blocks.clear();
        usedInLastBlock = 0;
        entries.clear();
    }

    std::vector<Block> blocks;
    std::size_t usedInLastBlock = 0;
    std::vector<T*> entries;
    // Declared last, so destroyed after the records that view it.
    TableText text;
};

}  // namespace content
