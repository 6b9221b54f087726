/*
 * Lets a test lay out resource files by relative path, making the parent folders as it goes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

// A resources root in a fresh temporary folder, removed afterwards.
class TempResources {
public:
    void Write(std::string_view relative, std::string_view text) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(std::string_view relative) const { std::filesystem::remove(root / relative); }

    testsupport::TempFolder temp{"content"};
    // Must stay below temp: members are initialised in declaration order, and this one copies
    // temp's path.
    const std::filesystem::path root = temp.path;
};
