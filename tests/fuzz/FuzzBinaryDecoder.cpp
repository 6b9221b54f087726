// Untrusted bytes through the binary object decoder: any input must give an
// object or a clean error, never a crash, a hang or an outsized allocation.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

#include "storage/GenericSerializerFormats.h"

namespace fuzzed {

struct Record {
    static constexpr std::string_view SERIAL_TYPE = "Record";
    int count = 0;
    std::string name;
    std::vector<double> values;
    std::map<std::string, bool> flags;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, count, name, values, flags)

}  // namespace fuzzed

using fuzzed::Record;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const storage::BinaryFormatter formatter;
    auto object = formatter.Decode(std::span(data, size));
    if (!object) return 0;
    if (object->type == storage::SerialTypeName<Record>()) {
        (void)storage::FromJsonValue<Record>(object->value);
    } else if (object->type == storage::SerialTypeName<storage::Bytes>()) {
        (void)storage::FromJsonValue<storage::Bytes>(object->value);
    }
    // What decodes must encode again, and the XML form must take it too.
    const auto again = formatter.Encode(*object);
    if (!formatter.Decode(again)) __builtin_trap();
    (void)storage::XmlFromJson("Record", object->value, true);
    return 0;
}
