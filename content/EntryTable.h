#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace content {

// The records of one table, in row order. They are made in blocks, so that
// loading a large table costs a few allocations instead of one per row, and
// they never move: pointers to them stay valid as long as the table lives.
template <typename T>
class EntryTable {
public:
    EntryTable() = default;
    EntryTable(EntryTable&&) noexcept = default;
    EntryTable& operator=(EntryTable&&) noexcept = default;
    EntryTable(const EntryTable&) = delete;
    EntryTable& operator=(const EntryTable&) = delete;

    // A new record with its initial values, placed at the end.
    T& Add() {
        if (usedInLastBlock == BLOCK) {
            blocks.push_back(std::make_unique_for_overwrite<T[]>(BLOCK));
            usedInLastBlock = 0;
        }
        T* entry = &blocks.back()[usedInLastBlock++];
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

    std::vector<std::unique_ptr<T[]>> blocks;
    std::size_t usedInLastBlock = BLOCK;
    std::vector<T*> entries;
};

}  // namespace content
