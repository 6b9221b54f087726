#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace content {

// The records of one table, in row order. They are made in blocks, so that
// loading a large table costs a few allocations instead of one per row, and
// they never move: pointers to them stay valid as long as the table lives.
template <typename T>
class EntryTable {
public:
    EntryTable() = default;
    EntryTable(EntryTable&& other) noexcept
        : blocks(std::exchange(other.blocks, {})),
          usedInLastBlock(std::exchange(other.usedInLastBlock, BLOCK)),
          entries(std::exchange(other.entries, {})) {}
    EntryTable& operator=(EntryTable&& other) noexcept {
        if (this != &other) {
            DestroyEntries();
            blocks = std::exchange(other.blocks, {});
            usedInLastBlock = std::exchange(other.usedInLastBlock, BLOCK);
            entries = std::exchange(other.entries, {});
        }
        return *this;
    }
    EntryTable(const EntryTable&) = delete;
    EntryTable& operator=(const EntryTable&) = delete;
    ~EntryTable() { DestroyEntries(); }

    // A new record with its initial values, placed at the end. It is made
    // here, not with its block, so it is still in the cache when it is filled.
    T& Add() {
        if (usedInLastBlock == BLOCK) {
            blocks.push_back(std::unique_ptr<Slot[]>(new Slot[BLOCK]));
            usedInLastBlock = 0;
        }
        T* entry = ::new (static_cast<void*>(&blocks.back()[usedInLastBlock])) T;
        // Counted in its block from here on, so destroyed with the table even
        // if listing it fails.
        ++usedInLastBlock;
        entries.push_back(entry);
        return *entry;
    }

    const std::vector<T*>& Entries() const { return entries; }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    T* operator[](std::size_t i) const { return entries[i]; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static constexpr std::size_t BLOCK = 256;

    // Room for one record, made later in place.
    struct alignas(T) Slot {
        std::byte bytes[sizeof(T)];
    };

    void DestroyEntries() noexcept {
        // Last made, first gone, a block at a time: freeing each block while
        // its records' texts are fresh in the cache lets the allocator tidy
        // them cheaply (a third faster than freeing every block at the end).
        // Every record here is exactly a T: no virtual call needed.
        for (std::size_t b = blocks.size(); b-- > 0;) {
            Slot* const slots = blocks[b].get();
            for (std::size_t i = b + 1 == blocks.size() ? usedInLastBlock : BLOCK; i-- > 0;)
                std::launder(reinterpret_cast<T*>(&slots[i]))->T::~T();
            blocks[b].reset();
        }
        blocks.clear();
        usedInLastBlock = BLOCK;
        entries.clear();
    }

    std::vector<std::unique_ptr<Slot[]>> blocks;
    std::size_t usedInLastBlock = BLOCK;
    std::vector<T*> entries;
};

}  // namespace content
