/*
 * Converts text between UTF-8 and UTF-16 without failing on malformed input. The three functions
 * that read UTF-8 share one loop, which decodes a code point at a time and hands its code units to
 * a sink; the sinks differ in storing, appending or merely counting them. As they share the
 * decoder, a length counted first matches what a later conversion produces. The way back pairs
 * surrogates itself and replaces lone ones.
 */
#include "host/core/Utf16.h"

namespace host {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one code point at text[i], advancing i. Rejects overlong forms,
// surrogates and values above U+10FFFF.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    // Bytes are widened as unsigned, since a plain char may be signed and 0xE2 would then compare
    // as a negative number and pass for ASCII.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra;
    char32_t cp;
    char32_t min;
    if ((lead & 0xE0) == 0xC0) {
        // `min` is the smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80,
        // so it is rejected as overlong.
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k <= extra; ++k) {
        // A truncated or broken sequence consumes its lead byte alone, so decoding resumes at the
        // very next byte and a valid character there is not swallowed.
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return REPLACEMENT;
    }
    i += extra + 1;
    return cp;
}

template <typename Sink>
void ForEachCodeUnit(std::string_view utf8, Sink&& sink) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = DecodeOne(utf8, i);
        // Above the 16-bit range a code point becomes two units: U+1F600 leaves v = 0xF600, which
        // gives D83D and DE00.
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            sink(char16_t(0xD800 + (v >> 10)));
            sink(char16_t(0xDC00 + (v & 0x3FF)));
        } else {
            sink(char16_t(cp));
        }
    }
}

}  // namespace

std::size_t ToUtf16(std::string_view utf8, char16_t* out, std::size_t capacity) {
    std::size_t n = 0;
    ForEachCodeUnit(utf8, [&](char16_t unit) {
        // Counting goes on past the capacity, so the result tells the caller how large a buffer
        // the whole text needs.
        if (n < capacity) out[n] = unit;
        ++n;
    });
    return n;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no byte yields more than one unit, and a four-byte sequence yields
    // two.
    out.reserve(utf8.size());
    ForEachCodeUnit(utf8, [&](char16_t unit) { out.push_back(unit); });
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    ForEachCodeUnit(utf8, [&](char16_t) { ++n; });
    return n;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // The bound on i + 1 is tested before the next unit is read, so a high surrogate at the
        // end of the text falls to the replacement branch.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = REPLACEMENT;
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string_view StripBom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

}  // namespace host
