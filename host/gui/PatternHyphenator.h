#pragma once

#include <memory>
#include <string>

#include "host/gui/Hyphenator.h"

struct _HyphenDict;

namespace host {

// Hyphenation by a TeX-style pattern file through libhyphen (the
// hyph_<language>.dic files of Debian's hyphen-* packages), in UTF-8 or
// ISO 8859-1. Words are looked up in lower case; a word with a character
// the file's encoding lacks gets no points, and neither do the pattern
// file's non-standard breaks (a spelling change at the break), which a
// line's end cannot show.
class PatternHyphenator final : public Hyphenator {
public:
    // None, with a warning naming the file, when it is missing, too large
    // or not a pattern file.
    static std::unique_ptr<PatternHyphenator> Load(const std::string& path);
    ~PatternHyphenator() override;
    PatternHyphenator(const PatternHyphenator&) = delete;
    PatternHyphenator& operator=(const PatternHyphenator&) = delete;

    void HyphenationPoints(std::string_view word, std::vector<std::size_t>& points) const override;

    // Pattern files are at most a few megabytes; anything larger is not one.
    static constexpr long MAX_FILE_BYTES = 16L << 20;

private:
    explicit PatternHyphenator(_HyphenDict* dict) : dict(dict) {}
    _HyphenDict* dict;
};

}  // namespace host
