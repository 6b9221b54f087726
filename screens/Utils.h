#pragma once

#include <string>
#include <string_view>

namespace content {
class QuestionEntry;
}

namespace screens {

struct Utils {
    // Turns a picture path from the question table into a resource key: the
    // leading "/", ":" and "/" runs are cut (in that order), then the folder
    // part, one backslash and the file name without its extension are
    // joined. "/:/Pictures/kaart.png" gives "Pictures\kaart"; "a/b/c.png"
    // gives "a/b\c" (only the last separator becomes a backslash); a path
    // without a folder gives a key that starts with the backslash.
    static std::string SanitizeResourcePath(std::string_view path);

    // The resource key the question screen loads for a picture path: the
    // sanitized path without its leading backslashes (a key without a folder
    // part names a picture directly in the resources root). Empty when the
    // path names no picture. The content check judges paths by it too.
    static std::string PictureKey(std::string_view path);

    // Whether `text` holds nothing but white space (Unicode's, not only
    // ASCII's): a name or an answer of no-break spaces is as blank as "".
    static bool IsBlank(std::string_view text);

    // A question picture's text alternative: its ImageDescription where the
    // table gives one that is not blank, else "<question> afbeelding".
    static std::string PictureDescription(const content::QuestionEntry& question);
};

}  // namespace screens
