#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "host/gui/Hyphenator.h"

namespace host {

// The hyphenation of every language a scene shows, each read on first use
// from `hyph_<language>.dic` in one folder (Debian's hyphen-* packages put
// them in DEFAULT_FOLDER; the browser build mounts its copies there). A
// language without a file has no hyphenation: its long words break between
// letters, as before.
class Hyphenation {
public:
    explicit Hyphenation(std::string folder = DEFAULT_FOLDER) : folder(std::move(folder)) {}

    static constexpr const char* DEFAULT_FOLDER = "/usr/share/hyphen";

    // None for an empty language or one without patterns. A language is a
    // tag as the file names spell it: "nl", "en", "en_GB", "de".
    const Hyphenator* For(std::string_view language) const;
    // Sets a language's hyphenation instead of its file (tests).
    void Set(std::string language, std::unique_ptr<Hyphenator> hyphenator);

private:
    std::string folder;
    mutable std::mutex mutex;
    mutable std::map<std::string, std::unique_ptr<Hyphenator>, std::less<>> loaded;
};

}  // namespace host
