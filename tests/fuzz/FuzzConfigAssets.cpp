// Configuration assets (the editions' JSON files) on any bytes, the way the
// loader takes them: parse, require an object with a "type", then read it as
// an edition profile and as the tables' settings. Nothing may crash or throw,
// and a parse error must point into the text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/ApplicationProfile.h"
#include "content/DatabaseSettings.h"
#include "host/core/Log.h"
#include "host/io/Json.h"
#include "host/io/Resources.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    host::LogCapture quiet;  // errors are expected; they must only be logged
    host::JsonError error;
    auto parsed = host::ParseJson(text, &error);
    if (!parsed) {
        Check(!error.message.empty());
        const host::TextPosition end = host::PositionOfOffset(text, size);
        Check(error.line >= 1 && error.line <= end.line && error.column >= 1);
        return 0;
    }
    if (!parsed->is_object() || !host::JsonString(*parsed, "type")) return 0;
    const host::ConfigAsset asset{"ApplicationConfig/Fuzzed", std::move(*parsed)};
    if (auto profile = content::ApplicationProfile::FromAsset(asset))
        Check(profile->questionsPerChapter >= 1);
    for (const std::string_view member : content::DatabaseSettings::MEMBERS) {
        bool wrongType = false;
        const auto table = host::JsonString(asset.data, member, &wrongType);
        Check(!(table && wrongType));
        if (table) (void)host::Resources::IsSafeRelativePath(*table);
    }
    bool wrongType = false;
    (void)host::JsonInt(asset.data, "questionsPerChapter", &wrongType);
    return 0;
}
