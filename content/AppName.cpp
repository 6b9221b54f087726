/*
 * Converts editions to text and back through one table, NAMES, generated from AppNames.def, so a
 * line added there reaches parsing, listing and messages with no edit here.
 */
#include "content/AppName.h"

#include <array>
#include <iterator>
#include <utility>

namespace content {

namespace {

constexpr std::pair<AppName, std::string_view> NAMES[] = {
#define QUIZ_EDITION(name) {AppName::name, #name},
#include "content/AppNames.def"
#undef QUIZ_EDITION
};

// Filled at compile time in static storage, so the span from AllAppNames stays valid for the whole
// run.
constexpr std::array<AppName, std::size(NAMES)> ALL = [] {
    std::array<AppName, std::size(NAMES)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = NAMES[i].first;
    return all;
}();

}  // namespace

std::span<const AppName> AllAppNames() {
    return ALL;
}

std::string_view ToString(AppName appName) {
    for (const auto& [name, text] : NAMES)
        if (name == appName) return text;
    // Reached only by a number cast to AppName, since NAMES covers every enumerator.
    return "?";
}

std::optional<AppName> ParseAppName(std::string_view text) {
    for (const auto& [name, nameText] : NAMES)
        if (nameText == text) return name;
    // The match is exact: "norda" or "TALMA ONE" gives none.
    return std::nullopt;
}

std::string AppNameChoices() {
    std::string choices;
    for (const auto& [name, text] : NAMES) {
        if (!choices.empty()) choices += ", ";
        choices += text;
    }
    return choices;
}

std::string DisplayName(AppName appName) {
    std::string name(ToString(appName));
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

std::string FolderName(AppName appName) {
    std::string name(ToString(appName));
    // Only ASCII letters are lowered, whatever the locale: TALMA_ONE becomes talma-one.
    for (char& c : name) c = c == '_' ? '-' : char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name;
}

}  // namespace content
