#include "host/gui/Hyphenation.h"

#include <filesystem>

#include "host/core/Log.h"
#include "host/gui/PatternHyphenator.h"

namespace host {

namespace {

// A tag names a file in the folder, never a path.
bool IsTag(std::string_view language) {
    if (language.empty() || language.size() > 16) return false;
    for (const char c : language)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return true;
}

// A pattern file read when a word first needs it: most texts have no word
// wider than its line, and a large file (German's) takes seconds to read.
class PatternFile final : public Hyphenator {
public:
    explicit PatternFile(std::string path) : path(std::move(path)) {}

    void HyphenationPoints(std::string_view word, std::vector<std::size_t>& points) const override {
        if (!tried) {
            tried = true;
            patterns = PatternHyphenator::Load(path);
        }
        if (patterns) patterns->HyphenationPoints(word, points);
    }

private:
    std::string path;
    mutable bool tried = false;
    mutable std::unique_ptr<PatternHyphenator> patterns;
};

}  // namespace

const Hyphenator* Hyphenation::For(std::string_view language) const {
    if (!IsTag(language)) return nullptr;
    const std::lock_guard lock(mutex);
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        const std::string path = folder + "/hyph_" + std::string(language) + ".dic";
        std::error_code error;
        std::unique_ptr<Hyphenator> file;
        if (std::filesystem::is_regular_file(path, error))
            file = std::make_unique<PatternFile>(path);
        else
            // Looked for once: said once.
            Log::Warning("No hyphenation patterns at " + path +
                         "; long words break between letters");
        found = loaded.emplace(std::string(language), std::move(file)).first;
    }
    return found->second.get();
}

void Hyphenation::Set(std::string language, std::unique_ptr<Hyphenator> hyphenator) {
    const std::lock_guard lock(mutex);
    loaded[std::move(language)] = std::move(hyphenator);
}

}  // namespace host
