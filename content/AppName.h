#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace content {

// The editions built from this code base.
enum class AppName : std::int32_t { NORDA = 0, TALMA_ONE = 1, TALMA_TWO = 2 };

// "NORDA", "TALMA_ONE", "TALMA_TWO": the form the configuration assets use.
std::string_view ToString(AppName appName);
std::optional<AppName> ParseAppName(std::string_view text);

}  // namespace content
