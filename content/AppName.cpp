#include "content/AppName.h"

namespace content {

std::string_view ToString(AppName appName) {
    switch (appName) {
        case AppName::NORDA:
            return "NORDA";
        case AppName::TALMA_ONE:
            return "TALMA_ONE";
        case AppName::TALMA_TWO:
            return "TALMA_TWO";
    }
    return "?";
}

std::optional<AppName> ParseAppName(std::string_view text) {
    for (AppName name : {AppName::NORDA, AppName::TALMA_ONE, AppName::TALMA_TWO})
        if (ToString(name) == text) return name;
    return std::nullopt;
}

}  // namespace content
