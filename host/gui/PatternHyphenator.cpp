#include "host/gui/PatternHyphenator.h"

#include <hyphen.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "host/core/Log.h"

namespace host {

namespace {

// libhyphen keeps longer words in a buffer of its own size; no real word
// comes near it.
constexpr std::size_t MAX_WORD_BYTES = 200;

// One code point and its length, or none for a broken sequence.
std::optional<char32_t> Decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto c = static_cast<unsigned char>(s[i]);
    length = c < 0x80                ? 1
             : c >= 0xC2 && c < 0xE0 ? 2
             : c >= 0xE0 && c < 0xF0 ? 3
             : c >= 0xF0 && c < 0xF5 ? 4
                                     : 0;
    if (length == 0 || i + length > s.size()) return std::nullopt;
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

// The patterns are lower case. Only the letters whose lower case keeps their
// UTF-8 length are folded, so offsets stay the word's own.
char32_t Lower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::unique_ptr<PatternHyphenator> PatternHyphenator::Load(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        Log::Warning("No hyphenation patterns at " + path + "; long words break between letters");
        return nullptr;
    }
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || size > MAX_FILE_BYTES || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        Log::Warning("Hyphenation patterns " + path + " are not a pattern file; ignored");
        return nullptr;
    }
    HyphenDict* dict = hnj_hyphen_load_file(file);
    std::fclose(file);
    if (dict == nullptr) {
        Log::Warning("Hyphenation patterns " + path + " could not be read; ignored");
        return nullptr;
    }
    return std::unique_ptr<PatternHyphenator>(new PatternHyphenator(dict));
}

PatternHyphenator::~PatternHyphenator() {
    hnj_hyphen_free(dict);
}

void PatternHyphenator::HyphenationPoints(std::string_view word,
                                          std::vector<std::size_t>& points) const {
    if (word.empty() || word.size() > MAX_WORD_BYTES) return;
    // The word in the file's encoding, with where each of its characters
    // starts in the word: libhyphen counts the points of a UTF-8 file in
    // characters too.
    std::string key;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < word.size();) {
        std::size_t length = 0;
        const std::optional<char32_t> c = Decode(word, i, length);
        if (!c) return;
        if (dict->utf8 != 0) {
            AppendUtf8(key, Lower(*c));
        } else {
            if (*c > 0xFF) return;
            key += static_cast<char>(Lower(*c));
        }
        offsets.push_back(i);
        i += length;
    }
    std::vector<char> hyphens(key.size() + 5, 0);
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int n = static_cast<int>(key.size());
    const bool done = hnj_hyphen_hyphenate3(dict, key.data(), n, hyphens.data(), nullptr, &rep,
                                            &pos, &cut, 2, 2, 2, 2) == 0;
    for (std::size_t i = 0; done && i + 1 < offsets.size(); ++i) {
        if ((hyphens[i] & 1) == 0) continue;
        if (rep != nullptr && rep[i] != nullptr) continue;
        const std::size_t at = offsets[i + 1];
        // A break is only ever between two characters.
        if (at > 0 && at < word.size() && (static_cast<unsigned char>(word[at]) & 0xC0) != 0x80)
            points.push_back(at);
    }
    if (rep != nullptr) {
        for (int i = 0; i < n; ++i) std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
}

}  // namespace host
