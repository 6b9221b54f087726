/*
 * Tests texts for blankness and derives a picture's resource key and text alternative. PictureKey
 * builds on SanitizeResourcePath, and PictureDescription on IsBlank; nothing is stored between
 * calls.
 */
#include "screens/Utils.h"

#include "content/QuestionEntry.h"
#include "host/core/Utf16.h"

namespace screens {

bool Utils::IsBlank(std::string_view text) {
    // One UTF-16 unit at a time is enough: every listed space fits in one unit, and half of a
    // surrogate pair matches none of them, so it counts as text. An empty text never enters the
    // loop and is blank.
    for (const char16_t c : host::ToUtf16(text)) {
        const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 ||
                           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
                           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
        if (!space) return false;
    }
    return true;
}

namespace {

constexpr char DIRECTORY_SEPARATOR = '/';
constexpr char ALT_DIRECTORY_SEPARATOR = '/';
constexpr char PATH_SEPARATOR = ':';
constexpr char VOLUME_SEPARATOR = '/';

void TrimLeading(std::string_view& text, char c) {
    while (!text.empty() && text.front() == c) text.remove_prefix(1);
}

// The text before the separator run that precedes the file name, with
// every inner run of separators collapsed to one.
std::string DirectoryPart(std::string_view path, std::size_t lastSeparator) {
    std::string_view folder = path.substr(0, lastSeparator);
    while (!folder.empty() && folder.back() == DIRECTORY_SEPARATOR) folder.remove_suffix(1);
    std::string collapsed;
    collapsed.reserve(folder.size());
    // A separator is kept only when the last character kept is not one: "a//b" becomes "a/b".
    for (const char c : folder)
        if (c != DIRECTORY_SEPARATOR || collapsed.empty() || collapsed.back() != c) collapsed += c;
    return collapsed;
}

}  // namespace

std::string Utils::SanitizeResourcePath(std::string_view path) {
    // The order matters: "/:/a" loses all three signs, while ":/:a" keeps its second colon, since
    // colons are cut only once.
    TrimLeading(path, DIRECTORY_SEPARATOR);
    TrimLeading(path, ALT_DIRECTORY_SEPARATOR);
    TrimLeading(path, PATH_SEPARATOR);
    TrimLeading(path, VOLUME_SEPARATOR);

    const std::size_t lastSeparator = path.rfind(DIRECTORY_SEPARATOR);
    std::string folder;
    std::string_view fileName = path;
    if (lastSeparator != std::string_view::npos) {
        folder = DirectoryPart(path, lastSeparator);
        fileName = path.substr(lastSeparator + 1);
    }
    // Only the last dot of the file name counts: "kaart.v2.png" gives "kaart.v2", and a dot in a
    // folder name stays.
    if (const std::size_t dot = fileName.rfind('.'); dot != std::string_view::npos)
        fileName = fileName.substr(0, dot);
    return folder + "\\" + std::string(fileName);
}

std::string Utils::PictureDescription(const content::QuestionEntry& question) {
    if (question.ImageDescription && !IsBlank(*question.ImageDescription))
        return std::string(*question.ImageDescription);
    return std::string(question.Question.value_or("")) + " afbeelding";
}

std::string Utils::PictureKey(std::string_view path) {
    std::string key = SanitizeResourcePath(path);
    const std::size_t start = key.find_first_not_of('\\');
    // A key of backslashes alone, as from an empty path, is erased whole.
    key.erase(0, start == std::string::npos ? key.size() : start);
    return key;
}

}  // namespace screens
