#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace content {

// The editions built from this code base. Another edition takes the next
// number and a row in the names table of AppName.cpp.
enum class AppName : std::int32_t { NORDA = 0, TALMA_ONE = 1, TALMA_TWO = 2 };

// Every edition, in the order the texts list them.
std::span<const AppName> AllAppNames();

// "NORDA", "TALMA_ONE", "TALMA_TWO": the form the configuration assets use.
std::string_view ToString(AppName appName);
std::optional<AppName> ParseAppName(std::string_view text);

// "NORDA, TALMA_ONE, TALMA_TWO": the names for "must be one of" messages.
std::string AppNameChoices();

// "norda", "talma-one", "talma-two": the edition's folder under assets/ and
// the name of its own store.
std::string FolderName(AppName appName);

}  // namespace content
