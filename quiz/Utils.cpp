#include "quiz/Utils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Utf16.h"

namespace quiz {

namespace {

// Answers are short; texts up to this many code units stay on the stack.
constexpr std::size_t STACK_UNITS = 128;
// Patterns up to one machine word take the bit-parallel path.
constexpr std::size_t WORD_BITS = 64;

// The UTF-16 form of a UTF-8 text: in a stack buffer when it fits.
class Utf16Text {
public:
    explicit Utf16Text(std::string_view utf8)
        : length(Convert(utf8, buffer.data(), buffer.size())) {
        if (length > buffer.size()) heap = host::ToUtf16(utf8);
    }
    Utf16Text(const Utf16Text&) = delete;
    Utf16Text& operator=(const Utf16Text&) = delete;

    std::u16string_view View() const {
        return length > buffer.size() ? std::u16string_view(heap)
                                      : std::u16string_view(buffer.data(), length);
    }

private:
    // Decodes ASCII and two-byte characters (all of Latin-1, so nearly every
    // Dutch answer) inline; from the first other byte on, the full decoder
    // takes the rest, which starts on a whole character.
    static std::size_t Convert(std::string_view utf8, char16_t* out, std::size_t capacity) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
        const std::size_t size = utf8.size();
        if (size <= capacity) {
            // Most answers are plain ASCII: two loops that the compiler
            // turns into vector code test and widen them whole.
            unsigned char seen = 0;
            for (std::size_t k = 0; k < size; ++k) seen |= bytes[k];
            if (seen < 0x80) {
                for (std::size_t k = 0; k < size; ++k) out[k] = char16_t(bytes[k]);
                return size;
            }
        }
        std::size_t i = 0;
        std::size_t written = 0;
        while (i < size && written < capacity) {
            const unsigned char lead = bytes[i];
            if (lead < 0x80) {
                out[written++] = char16_t(lead);
                ++i;
            } else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size &&
                       (bytes[i + 1] & 0xC0) == 0x80) {
                out[written++] = char16_t(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
                i += 2;
            } else {
                break;
            }
        }
        if (i == size) return written;
        return written + host::ToUtf16(utf8.substr(i), out + written, capacity - written);
    }

    std::array<char16_t, STACK_UNITS> buffer;  // only [0, length) is ever read
    std::size_t length;
    std::u16string heap;
};

// The Latin-1 form of a UTF-8 text, one byte a code unit: the text itself
// when it is ASCII, else packed into a stack buffer. Not Ok for a text with
// any other character or an invalid byte, or one too long for the buffer.
class Latin1Text {
public:
    explicit Latin1Text(std::string_view utf8) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
        const std::size_t size = utf8.size();
        // Two loops that the compiler turns into vector code.
        unsigned char seen = 0;
        for (std::size_t k = 0; k < size; ++k) seen |= bytes[k];
        if (seen < 0x80) {
            view = {reinterpret_cast<const char8_t*>(utf8.data()), size};
            ok = true;
            return;
        }
        if (size > 2 * STACK_UNITS) return;
        std::size_t written = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char lead = bytes[i];
            if (lead < 0x80) {
                buffer[written++] = char8_t(lead);
                continue;
            }
            if ((lead != 0xC2 && lead != 0xC3) || i + 1 == size || (bytes[i + 1] & 0xC0) != 0x80)
                return;
            buffer[written++] = char8_t((lead << 6) | (bytes[++i] & 0x3F));
        }
        view = {buffer.data(), written};
        ok = true;
    }
    Latin1Text(const Latin1Text&) = delete;
    Latin1Text& operator=(const Latin1Text&) = delete;

    bool Ok() const { return ok; }
    std::u8string_view View() const { return view; }

private:
    std::array<char8_t, 2 * STACK_UNITS> buffer;  // only [0, written) is ever read
    std::u8string_view view;
    bool ok = false;
};

bool IsContinuationByte(std::string_view text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
}

// Drops the bytes both texts begin and end with, cut where no character
// (valid or not) can straddle the cut, so the rest decodes to the same code
// units as within the whole text. Shared ends never change the distance, and
// answers that are nearly right are mostly that.
void DropCommonEnds(std::string_view& s, std::string_view& t) {
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(s.size(), t.size());
    while (prefix < shorter && s[prefix] == t[prefix]) ++prefix;
    while (prefix > 0 && (IsContinuationByte(s, prefix) || IsContinuationByte(t, prefix))) --prefix;
    s.remove_prefix(prefix);
    t.remove_prefix(prefix);

    std::size_t suffix = 0;
    const std::size_t rest = std::min(s.size(), t.size());
    while (suffix < rest && s[s.size() - 1 - suffix] == t[t.size() - 1 - suffix]) ++suffix;
    while (suffix > 0 && IsContinuationByte(s, s.size() - suffix)) --suffix;
    s.remove_suffix(suffix);
    t.remove_suffix(suffix);
}

// For each code unit, the bit set of the pattern positions holding it. Only
// the entries of units that occur in the pattern or the text are written
// (and so read), which spares clearing the whole table on every call. Units
// beyond Latin-1 are rare in answers and live in a short list; byte units
// (ASCII and Latin-1 texts, one byte a unit) never reach it.
template <typename Unit>
class PatternMasks {
public:
    PatternMasks(std::basic_string_view<Unit> pattern, std::basic_string_view<Unit> text) {
        // Clearing a slot that no unit reads is harmless, so other units
        // clear one too rather than take a branch.
        for (Unit unit : text) latin1[unit & 0xFF] = 0;
        for (Unit unit : pattern) latin1[unit & 0xFF] = 0;
        std::uint64_t bit = 1;
        for (Unit unit : pattern) {
            Slot(unit) |= bit;
            bit <<= 1;
        }
    }

    std::uint64_t Of(Unit unit) const {
        if constexpr (sizeof(Unit) == 1) {
            return latin1[unit];
        } else {
            if (unit < latin1.size()) return latin1[unit];
            for (std::size_t i = 0; i < otherCount; ++i)
                if (otherUnits[i] == unit) return otherMasks[i];
            return 0;
        }
    }

private:
    std::uint64_t& Slot(Unit unit) {
        if constexpr (sizeof(Unit) == 1) {
            return latin1[unit];
        } else {
            if (unit < latin1.size()) return latin1[unit];
            for (std::size_t i = 0; i < otherCount; ++i)
                if (otherUnits[i] == unit) return otherMasks[i];
            otherUnits[otherCount] = unit;
            otherMasks[otherCount] = 0;
            return otherMasks[otherCount++];
        }
    }

    std::array<std::uint64_t, 256> latin1;
    std::array<char16_t, sizeof(Unit) == 1 ? 0 : WORD_BITS> otherUnits;
    std::array<std::uint64_t, sizeof(Unit) == 1 ? 0 : WORD_BITS> otherMasks;
    std::size_t otherCount = 0;
};

// Myers' bit-vector form of the same dynamic programme, one column of the
// table per text unit in a few word operations (Hyyrö's formulation).
// `pattern` holds 1 to 64 units.
template <typename Unit>
int BitParallelDistance(std::basic_string_view<Unit> pattern, std::basic_string_view<Unit> text) {
    const PatternMasks<Unit> masks(pattern, text);
    const std::size_t lastBit = pattern.size() - 1;
    std::uint64_t positive = ~std::uint64_t{0};
    std::uint64_t negative = 0;
    int distance = int(pattern.size());
    for (Unit unit : text) {
        const std::uint64_t equal = masks.Of(unit);
        const std::uint64_t xv = equal | negative;
        const std::uint64_t xh = (((equal & positive) + positive) ^ positive) | equal;
        std::uint64_t up = negative | ~(xh | positive);
        std::uint64_t down = positive & xh;
        distance += int((up >> lastBit) & 1) - int((down >> lastBit) & 1);
        up = (up << 1) | 1;
        down <<= 1;
        positive = down | ~(xv | up);
        negative = up & xv;
    }
    return distance;
}

// The same for patterns longer than a word: the pattern in blocks of 64
// units, each block a pass over the text, the horizontal differences at the
// block's last row carried from one block into the next (Hyyrö's blocked
// form). The carries live on the stack for texts of up to STACK_UNITS.
template <typename Unit>
int BlockedDistance(std::basic_string_view<Unit> pattern, std::basic_string_view<Unit> text) {
    std::array<std::uint8_t, 2 * STACK_UNITS> stackCarries;
    std::vector<std::uint8_t> heapCarries;
    std::uint8_t* carries = stackCarries.data();
    if (text.size() > STACK_UNITS) {
        heapCarries.resize(2 * text.size());
        carries = heapCarries.data();
    }
    // The top row is 0, 1, 2, ...: every column starts one up.
    std::uint8_t* up = carries;
    std::uint8_t* down = carries + text.size();
    std::fill(up, up + text.size(), std::uint8_t{1});
    std::fill(down, down + text.size(), std::uint8_t{0});

    int distance = int(pattern.size());
    for (std::size_t start = 0; start < pattern.size(); start += WORD_BITS) {
        const std::basic_string_view<Unit> block = pattern.substr(start, WORD_BITS);
        const bool lastBlock = start + block.size() == pattern.size();
        const PatternMasks<Unit> masks(block, text);
        const std::size_t lastBit = block.size() - 1;
        std::uint64_t positive = ~std::uint64_t{0};
        std::uint64_t negative = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::uint64_t equal = masks.Of(text[i]);
            const std::uint64_t carryUp = up[i], carryDown = down[i];
            const std::uint64_t xv = equal | negative;
            const std::uint64_t eq = equal | carryDown;
            const std::uint64_t xh = (((eq & positive) + positive) ^ positive) | eq;
            std::uint64_t hUp = negative | ~(xh | positive);
            std::uint64_t hDown = positive & xh;
            up[i] = std::uint8_t((hUp >> lastBit) & 1);
            down[i] = std::uint8_t((hDown >> lastBit) & 1);
            if (lastBlock) distance += int(up[i]) - int(down[i]);
            hUp = (hUp << 1) | carryUp;
            hDown = (hDown << 1) | carryDown;
            positive = hDown | ~(xv | hUp);
            negative = hUp & xv;
        }
    }
    return distance;
}

// The distance of two texts that share no first and no last code unit.
template <typename Unit>
int DistanceOfMiddles(std::basic_string_view<Unit> s, std::basic_string_view<Unit> t) {
    if (s.size() < t.size()) std::swap(s, t);
    if (t.empty()) return int(s.size());
    // The bit-parallel loop takes one dependent step per text unit, so the
    // longer text goes into the masks and the shorter one is walked.
    if (s.size() <= WORD_BITS) return BitParallelDistance(s, t);
    if (t.size() <= WORD_BITS) return BitParallelDistance(t, s);
    return BlockedDistance(t, s);
}

}  // namespace

int Utils::ComputeLevenshteinDistance(std::u16string_view s, std::u16string_view t) {
    const std::size_t shorter = std::min(s.size(), t.size());
    std::size_t prefix = 0;
    while (prefix < shorter && s[prefix] == t[prefix]) ++prefix;
    s.remove_prefix(prefix);
    t.remove_prefix(prefix);
    std::size_t suffix = 0;
    const std::size_t rest = shorter - prefix;
    while (suffix < rest && s[s.size() - 1 - suffix] == t[t.size() - 1 - suffix]) ++suffix;
    s.remove_suffix(suffix);
    t.remove_suffix(suffix);
    return DistanceOfMiddles(s, t);
}

int Utils::ComputeLevenshteinDistance(std::string_view s, std::string_view t) {
    DropCommonEnds(s, t);
    // Nearly every answer is ASCII or Latin-1: one byte a code unit, walked
    // as it is or packed from its two-byte characters, without UTF-16.
    Latin1Text s8(s);
    if (s8.Ok()) {
        Latin1Text t8(t);
        if (t8.Ok()) return DistanceOfMiddles(s8.View(), t8.View());
    }
    const Utf16Text s16(s);
    const Utf16Text t16(t);
    // The converted rest may still share a code unit at either end (two
    // characters with one high surrogate, or differently spelled invalid
    // bytes); that costs a step or two, never a wrong count.
    return DistanceOfMiddles(s16.View(), t16.View());
}

namespace {

char16_t FoldUnit(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : char16_t(c + 32);  // not U+00D7 multiplication sign
    if (c < 0x100 || c > 0x17F) return c;
    // Latin Extended-A pairs upper and lower case in two runs of even-odd and one of odd-even.
    if (c == 0x130) return u'i';
    if (c == 0x178) return 0xFF;
    if ((c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? char16_t(c + 1) : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? char16_t(c + 1) : c;
    return c;
}

}  // namespace

std::u16string Utils::FoldCase(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded) c = FoldUnit(c);
    return folded;
}

}  // namespace quiz
