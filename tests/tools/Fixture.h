#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "content/AppName.h"
#include "tests/support/TempFolder.h"
#include "tools/ContentCheckRules.h"

// A copy of a fixture folder under tests/tools/fixtures in a fresh temporary
// folder, to change one thing at a time; removed afterwards.
class FixtureCopy {
public:
    explicit FixtureCopy(std::string_view name) {
        std::filesystem::copy(Source(name), root, std::filesystem::copy_options::recursive);
    }

    static std::filesystem::path Source(std::string_view name) {
        return std::filesystem::path(QUIZ_SOURCE_DIR) / "tests/tools/fixtures" / name;
    }

    void Write(std::string_view relative, std::string_view text) const {
        std::ofstream(root / relative, std::ios::binary | std::ios::trunc) << text;
    }
    void Remove(std::string_view relative) const { std::filesystem::remove(root / relative); }

    // Replaces the one occurrence of `from` in a file by `to`; false when there is not exactly one.
    bool Replace(std::string_view relative, std::string_view from, std::string_view to) const {
        std::ifstream in(root / relative, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::size_t at = text.find(from);
        if (from.empty() || at == std::string::npos || text.find(from, at + 1) != std::string::npos)
            return false;
        text.replace(at, from.size(), to);
        Write(relative, text);
        return true;
    }

    testsupport::TempFolder temp{"tools"};
    const std::filesystem::path base = temp.path;  // files beside root are outside the resources
    const std::filesystem::path root = base / "root";
};

// The check's rules with the small word lists of tests/tools/fixtures/words: Dutch by default,
// English for TALMA_ONE's theme "Engels".
inline tools::ContentCheckRules FixtureRules() {
    const auto words = FixtureCopy::Source("words");
    tools::ContentCheckRules rules;
    rules.defaultLanguages = {"nl"};
    // The forms of a word as shipped.
    const auto& shipped = tools::ContentCheckRules::Builtin().languages;
    rules.languages["nl"] = {"Dutch", words / "nl.txt", "wdutch", shipped.at("nl").endings};
    rules.languages["en"] = {"English", words / "en.txt", "wbritish", shipped.at("en").endings};
    rules.themeLanguages["TALMA_ONE"]["Engels"] = {"en"};
    return rules;
}
