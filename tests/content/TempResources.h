#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A resources root in a fresh temporary folder, removed afterwards.
class TempResources {
public:
    TempResources() {
        static int counter = 0;
        root =
            std::filesystem::temp_directory_path() /
            ("quiz-content-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    void Write(std::string_view relative, std::string_view text) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(std::string_view relative) const { std::filesystem::remove(root / relative); }

    std::filesystem::path root;
};
