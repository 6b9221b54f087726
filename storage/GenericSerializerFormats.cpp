/*
 * Turns JSON values into stored forms and back: a CBOR envelope, XML text and, for reading, JSON
 * text, with base64 carrying raw bytes inside XML. CBOR and JSON text both go through ParseFirst,
 * whose parser events fill a BoundedDomBuilder. XML goes through pugixml and the recursive pair
 * XmlPutValue and XmlGetValue, which must agree on element names and kind names. Malformed input
 * comes back as a failed IoResult carrying a message. FloatsAsHalves and GivesBack serve a trial
 * conversion: one prepares the value, the other compares it with what a mapping wrote back.
 */
#include "storage/GenericSerializerFormats.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

#include "host/core/FloatChars.h"

namespace storage {

namespace {

using nlohmann::json;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// The root counts as depth 0 and the test is "greater than", so a value inside 128 containers
// passes and one inside 129 is refused. Writer and reader share the bound, so the writer produces
// no nesting that the reader would turn down.
constexpr std::size_t MAX_XML_DEPTH = 128;

// Builds a JSON value from parser events, refusing nesting beyond a bound:
// nlohmann's binary readers recurse once per level, so untrusted input must
// never choose the depth. Sizes announced by the input are never used to
// reserve memory.
class BoundedDomBuilder {
public:
    explicit BoundedDomBuilder(std::size_t maxDepth) : maxDepth(maxDepth) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Add(value); }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    // Only the bytes move over: the cast to the container type leaves any binary subtype behind.
    bool binary(json::binary_t& value) {
        return Add(json::binary(std::move(static_cast<json::binary_t::container_type&>(value))));
    }
    bool start_object(std::size_t) { return Open(json::object()); }
    // The key waits here for the next value event. Place uses it when a nested object opens,
    // before that object's own keys overwrite it.
    bool key(json::string_t& value) {
        pendingKey = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const json::exception& e) {
        problem = "malformed at byte " + std::to_string(position) + ": " + e.what();
        return false;
    }

    json& Result() { return root; }
    const std::string& Problem() const { return problem; }

private:
    // Puts a value in the open container (or at the root) and returns it.
    json* Place(json&& value) {
        if (stack.empty()) {
            root = std::move(value);
            return &root;
        }
        // The pointers on the stack stay valid because only the innermost container grows. A
        // push_back may move earlier items of that array, but those are closed and no longer on
        // the stack.
        json& top = *stack.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return &top.back();
        }
        // A repeated key finds its old slot again and overwrites it, so the last of several equal
        // keys wins.
        json& slot = top[pendingKey];
        slot = std::move(value);
        return &slot;
    }
    bool Add(json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(json&& container) {
        // Counts the containers already open: with a bound of 128 the 128th still opens and the
        // 129th is refused. Returning false makes the parser stop at once. Scalars take no level.
        if (stack.size() >= maxDepth) {
            problem = "nested deeper than " + std::to_string(maxDepth) + " levels";
            return false;
        }
        // The stack must point at the container where it now sits in the tree, not at the
        // moved-from argument, so Place runs first.
        stack.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        stack.pop_back();
        return true;
    }

    std::size_t maxDepth;
    json root;
    // The open containers from the root to the innermost one; the pointers lead into `root` and
    // own nothing.
    std::vector<json*> stack;
    std::string pendingKey;
    std::string problem;
};

// Non-strict parsing stops after the first complete value, which lets callers read data that has
// more behind it. The builder applies the depth bound while the events arrive, so refusal comes
// before the deeper levels are parsed.
template <typename Input>
host::IoResult<json> ParseFirst(Input&& input, json::input_format_t format) {
    BoundedDomBuilder builder(BinaryFormatter::MAX_DEPTH);
    bool ok = false;
    // Syntax errors arrive through parse_error as a false result, exceptions through the catch;
    // both leave as a failed status.
    try {
        ok = json::sax_parse(std::forward<Input>(input), &builder, format, /*strict=*/false);
    } catch (const json::exception& e) {
        return host::IoStatus::Fail(std::string("Malformed data: ") + e.what());
    }
    if (!ok) {
        return host::IoStatus::Fail("Malformed data: " +
                                    (builder.Problem().empty() ? "incomplete" : builder.Problem()));
    }
    return std::move(builder.Result());
}

// Accepts a narrow ASCII subset of XML names, at most 200 characters: "a-2" passes, "2nd", "a b"
// and an empty name do not. A refused key is no error, since XmlPutValue has another form for it,
// but a refused type name makes XmlFromJson fail.
bool IsXmlName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    const auto startChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!startChar(name[0])) return false;
    if (name.size() >= 3 && (name[0] == 'x' || name[0] == 'X') &&
        (name[1] == 'm' || name[1] == 'M') && (name[2] == 'l' || name[2] == 'L'))
        return false;  // names starting with "xml" are reserved
    for (const char c : name)
        if (!startChar(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
    return true;
}

// NaN and the infinities get fixed spellings, which XmlGetValue compares literally, upper and
// lower case included.
std::string FloatText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return host::ShortestFloatText(value);
}

// Fills an element that the caller has already created, because its name depends on the parent: a
// type, a key or "item". On failure `problem` is set and the tree stays half built; XmlFromJson
// then drops the whole document.
bool XmlPutValue(pugi::xml_node node, const json& value, std::size_t depth, std::string& problem) {
    if (depth > MAX_XML_DEPTH) {
        problem = "nested too deeply for XML";
        return false;
    }
    switch (value.type()) {
        case json::value_t::object:
            node.append_attribute("t") = "object";
            for (const auto& [key, member] : value.items()) {
                pugi::xml_node child;
                // The key "member" needs the long form because the reader takes an element of that
                // name as a carrier and looks for the key in its name attribute. So the key "size"
                // names its own element, while "2nd" becomes a member element whose name attribute
                // is "2nd".
                if (IsXmlName(key) && key != "member" && key != "item") {
                    child = node.append_child(key.c_str());
                } else {
                    child = node.append_child("member");
                    child.append_attribute("name") = key.c_str();
                }
                if (!XmlPutValue(child, member, depth + 1, problem)) return false;
            }
            return true;
        case json::value_t::array:
            node.append_attribute("t") = "array";
            for (const auto& item : value)
                if (!XmlPutValue(node.append_child("item"), item, depth + 1, problem)) return false;
            return true;
        case json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            // XML text cannot hold a NUL character; such strings go as base64.
            if (text.find('\0') != std::string::npos) {
                node.append_attribute("t") = "string-base64";
                node.text() =
                    Base64Encode(
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
                        .c_str();
            } else {
                node.append_attribute("t") = "string";
                node.text() = text.c_str();
            }
            return true;
        }
        // Signed and unsigned numbers keep separate kinds, so 2^64 - 1, which no signed 64-bit
        // integer holds, survives and the JSON number type comes back as it was.
        case json::value_t::number_integer:
            node.append_attribute("t") = "int";
            node.text() = std::to_string(value.get<std::int64_t>()).c_str();
            return true;
        case json::value_t::number_unsigned:
            node.append_attribute("t") = "uint";
            node.text() = std::to_string(value.get<std::uint64_t>()).c_str();
            return true;
        case json::value_t::number_float:
            node.append_attribute("t") = "float";
            node.text() = FloatText(value.get<double>()).c_str();
            return true;
        case json::value_t::boolean:
            node.append_attribute("t") = "bool";
            node.text() = value.get<bool>() ? "true" : "false";
            return true;
        case json::value_t::null:
            node.append_attribute("t") = "null";
            return true;
        case json::value_t::binary:
            node.append_attribute("t") = "binary";
            node.text() = Base64Encode(value.get_binary()).c_str();
            return true;
        case json::value_t::discarded:
            break;
    }
    problem = "value cannot be written as XML";
    return false;
}

// from_chars skips no white space, takes no plus sign and reports overflow, and the end check
// refuses leftovers. So "12" passes, while "12a", " 12", an empty text and, for an unsigned
// Number, "-1" fail.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Reverses XmlPutValue, choosing the JSON type by attribute "t" alone and never guessing it from
// the text. After a failure `out` may be partly filled, so it counts only when the result is true.
bool XmlGetValue(const pugi::xml_node& node, json& out, std::size_t depth, std::string& problem) {
    if (depth > MAX_XML_DEPTH) {
        problem = "nested deeper than " + std::to_string(MAX_XML_DEPTH) + " levels";
        return false;
    }
    // A missing attribute reads as an empty kind, which matches no branch and ends in the error at
    // the bottom.
    const std::string_view kind = node.attribute("t").value();
    const std::string_view text = node.text().get();
    if (kind == "object") {
        out = json::object();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            // The indentation that XmlFromJson writes comes back as white-space text nodes, since
            // JsonFromXml keeps such text. Without this test they would be read as members.
            if (child.type() != pugi::node_element) continue;
            const std::string key = std::string_view(child.name()) == "member"
                                        ? child.attribute("name").value()
                                        : child.name();
            // The member is parsed straight into its slot in the object, so a repeated key
            // replaces the earlier value.
            if (!XmlGetValue(child, out[key], depth + 1, problem)) return false;
        }
        return true;
    }
    if (kind == "array") {
        out = json::array();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            json item;
            if (!XmlGetValue(child, item, depth + 1, problem)) return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    if (kind == "string") {
        out = std::string(text);
        return true;
    }
    // Bytes that do not decode leave this branch without returning; `valid` is then still false
    // and the shared error follows.
    if (kind == "string-base64") {
        if (auto bytes = Base64Decode(text)) {
            out = std::string(bytes->begin(), bytes->end());
            return true;
        }
    }
    bool valid = false;
    if (kind == "int") {
        std::int64_t number = 0;
        if ((valid = ParseWhole(text, number))) out = number;
    } else if (kind == "uint") {
        std::uint64_t number = 0;
        if ((valid = ParseWhole(text, number))) out = number;
    } else if (kind == "float") {
        double number = 0;
        valid = true;
        if (text == "NaN") {
            out = std::nan("");
        } else if (text == "INF" || text == "-INF") {
            out = text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        } else if ((valid = host::ParseWholeFloat(text, number))) {
            out = number;
        }
    } else if (kind == "bool") {
        if ((valid = text == "true" || text == "false")) out = text == "true";
    } else if (kind == "null") {
        valid = true;
        out = nullptr;
    } else if (kind == "binary") {
        auto bytes = Base64Decode(text);
        if ((valid = bytes.has_value())) out = json::binary(std::move(*bytes));
    }
    if (valid) return true;
    problem = "element <" + std::string(node.name()) + "> has no valid value of kind \"" +
              std::string(kind) + "\"";
    return false;
}

}  // namespace

Bytes BinaryFormatter::Encode(const SerializedObject& object) const {
    // Decode insists on exactly these two member names, so a change here must be made there too.
    json envelope = json::object();
    envelope["type"] = object.type;
    envelope["value"] = object.value;
    return json::to_cbor(envelope);
}

host::IoResult<SerializedObject> BinaryFormatter::Decode(
    std::span<const std::uint8_t> bytes) const {
    if (bytes.empty()) return host::IoStatus::Fail("No object: the data is empty");
    // The envelope map takes up one level of the bound, so the value inside may hold 127 nested
    // containers.
    auto parsed = ParseFirst(bytes, json::input_format_t::cbor);
    if (!parsed) return parsed.Status();
    json& envelope = *parsed;
    // The order of the tests matters: indexing a non-object throws, and indexing an absent key
    // would insert it. A map with a third member is refused as well.
    if (!envelope.is_object() || envelope.size() != 2 || !envelope.contains("type") ||
        !envelope["type"].is_string() || !envelope.contains("value"))
        return host::IoStatus::Fail("Not a serialized object");
    return SerializedObject{envelope["type"].get<std::string>(), std::move(envelope["value"])};
}

host::IoResult<nlohmann::json> ParseFirstJsonValue(std::string_view text) {
    // Only the view moves forward, so byte positions in error messages count from behind the mark.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    return ParseFirst(text, json::input_format_t::json);
}

host::IoResult<std::string> XmlFromJson(std::string_view type, const nlohmann::json& value,
                                        bool withDeclaration) {
    if (!IsXmlName(type))
        return host::IoStatus::Fail("Type name is no XML name: " + std::string(type));
    pugi::xml_document document;
    std::string problem;
    // The temporary string supplies the closing NUL that a string_view may lack; pugixml copies
    // the name, so it need not outlive the statement.
    if (!XmlPutValue(document.append_child(std::string(type).c_str()), value, 0, problem))
        return host::IoStatus::Fail("Cannot write XML: " + problem);
    std::ostringstream out;
    unsigned flags = pugi::format_indent;
    if (!withDeclaration) flags |= pugi::format_no_declaration;
    // pugixml writes UTF-8 without a byte-order mark unless asked.
    document.save(out, "  ", flags, pugi::encoding_utf8);
    return out.str();
}

host::IoResult<nlohmann::json> JsonFromXml(std::string_view text, std::string_view type) {
    pugi::xml_document document;
    // Text and names are kept exactly as written: no line-end or white-space
    // conversion, and white-space-only text stays.
    constexpr unsigned FLAGS = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata;
    // The parser works on its own copy of the text. Escapes must be resolved here because the
    // writer produces them for characters such as "<" and "&".
    const auto result = document.load_buffer(text.data(), text.size(), FLAGS, pugi::encoding_auto);
    if (!result) {
        return host::IoStatus::Fail("Malformed XML at byte " + std::to_string(result.offset) +
                                    ": " + result.description());
    }
    const pugi::xml_node root = document.document_element();
    if (!root) return host::IoStatus::Fail("No XML element");
    if (std::string_view(root.name()) != type) {
        return host::IoStatus::Fail("Holds an object of type " + std::string(root.name()) +
                                    ", not " + std::string(type));
    }
    nlohmann::json value;
    std::string problem;
    if (!XmlGetValue(root, value, 0, problem)) return host::IoStatus::Fail("Bad XML: " + problem);
    return value;
}

// Takes three bytes at a time as one 24-bit number and cuts it into four 6-bit digits. Missing
// bytes count as zero and their digits become "=": the single byte 255 gives n = 0xFF0000, digits
// 63 and 48, so "/w==". Empty input gives an empty string.
std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t(bytes[i]) << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t(bytes[i + 2]) : 0);
        out.push_back(DIGITS[(n >> 18) & 63]);
        out.push_back(DIGITS[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? DIGITS[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? DIGITS[n & 63] : '=');
    }
    return out;
}

// Strict: the length must be a multiple of four, and white space or line breaks are refused. Empty
// text is valid and gives empty bytes, not nullopt.
std::optional<Bytes> Base64Decode(std::string_view text) {
    const auto digit = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int d[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding counts only in the last two places of the last group. Once one "=" is seen,
            // only another may follow, so "AA=B" is refused.
            if (c == '=' && last && k >= 2) {
                d[k] = 0;
                ++padding;
            } else if (padding > 0 || (d[k] = digit(c)) < 0) {
                return std::nullopt;
            }
        }
        const std::uint32_t n = (std::uint32_t(d[0]) << 18) | (std::uint32_t(d[1]) << 12) |
                                (std::uint32_t(d[2]) << 6) | std::uint32_t(d[3]);
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // Each padding sign stands for one byte less: "/w==" gives n = 0xFF0000 with two signs, so
        // only the byte 255 comes out.
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

// 0.5 is in range for a cast to any integer type, and such a cast gives 0. The mapping then writes
// back a whole number where a float was given, which GivesBack notices. {"a": [1.5, 2]} becomes
// {"a": [0.5, 2]}.
nlohmann::json FloatsAsHalves(const nlohmann::json& value) {
    if (value.is_number_float()) return 0.5;
    if (value.is_array()) {
        nlohmann::json copy = nlohmann::json::array();
        for (const nlohmann::json& item : value) copy.push_back(FloatsAsHalves(item));
        return copy;
    }
    if (value.is_object()) {
        nlohmann::json copy = nlohmann::json::object();
        for (const auto& [key, item] : value.items()) copy[key] = FloatsAsHalves(item);
        return copy;
    }
    return value;
}

bool GivesBack(const nlohmann::json& back, const nlohmann::json& given) {
    if (back.is_object()) {
        if (!given.is_object()) return false;
        // Members found on one side only are passed over: back {"a": 1, "b": 0} matches given
        // {"a": 1, "c": 2}. A mapping may thus add defaults and ignore what it does not know.
        for (const auto& [key, item] : back.items()) {
            const auto found = given.find(key);
            if (found != given.end() && !GivesBack(item, *found)) return false;
        }
        return true;
    }
    if (back.is_array()) {
        if (!given.is_array() || back.size() != given.size()) return false;
        for (std::size_t i = 0; i < back.size(); ++i)
            if (!GivesBack(back[i], given[i])) return false;
        return true;
    }
    if (back.is_number_integer() && given.is_number_integer()) {
        // nlohmann compares a signed with an unsigned integer after a cast,
        // so -1 would equal 2^64 - 1.
        const auto negative = [](const nlohmann::json& n) {
            return !n.is_number_unsigned() && n.get<std::int64_t>() < 0;
        };
        if (negative(back) != negative(given)) return false;
        // Signs agree by now, so one cast suits both sides and a signed 5 equals an unsigned 5. If
        // 300 was read into an 8-bit field, 44 comes back and the comparison fails.
        return negative(back) ? back.get<std::int64_t>() == given.get<std::int64_t>()
                              : back.get<std::uint64_t>() == given.get<std::uint64_t>();
    }
    // Beyond whole numbers (where a changed value means one wrapped round or
    // cut off) only the kind must match: a mapping may normalise a text or a
    // fraction it reads.
    // A whole number read into a fraction field is fine; a fraction read
    // into a whole-number field is not.
    if (back.is_number() && given.is_number()) return back.is_number_float();
    // Catches a bool read into a number field, which nlohmann would convert without complaint: the
    // number that comes back differs in kind.
    return back.type() == given.type();
}

}  // namespace storage
