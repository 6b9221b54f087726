#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace content {

// The editions built from this code base, one per line of AppNames.def:
// NORDA, TALMA_ONE, TALMA_TWO.
enum class AppName : std::int32_t {
#define QUIZ_EDITION(name) name,
#include "content/AppNames.def"
#undef QUIZ_EDITION
};

// Every edition, in the order the texts list them.
std::span<const AppName> AllAppNames();

// "NORDA", "TALMA_ONE", "TALMA_TWO": the form the configuration assets use.
std::string_view ToString(AppName appName);
std::optional<AppName> ParseAppName(std::string_view text);

// "NORDA, TALMA_ONE, TALMA_TWO": the names for "must be one of" messages.
std::string AppNameChoices();

// "NORDA", "TALMA ONE", "TALMA TWO": the edition as the pupil sees it named
// (the window's or the browser tab's title; cmake/Editions.cmake gives the
// web manifests the same names).
std::string DisplayName(AppName appName);

// "norda", "talma-one", "talma-two": the edition's folder under assets/ and
// the name of its own store.
std::string FolderName(AppName appName);

}  // namespace content
