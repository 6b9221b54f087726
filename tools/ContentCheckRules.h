#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A language whose real words a short typed answer must not reach by typing errors.
struct CheckLanguage {
    std::string name;                // "Dutch", for messages
    std::filesystem::path wordList;  // one word a line, UTF-8
    std::string package;             // the Debian package that installs the list
    // Groups of endings that make forms of one word (plural, possessive, diminutive): a real
    // word that is a typed answer with its ending swapped for another of the group is the
    // answer itself, not another word. Folded; "" is the bare stem where a group lists it.
    std::vector<std::vector<std::u16string>> endings;
};

// The data the content check needs beyond the edition: which language each theme's typed
// answers are in, and where each language's words are. Built in from ContentCheckRules.json.
struct ContentCheckRules {
    std::vector<std::string> defaultLanguages;  // for themes the map does not name
    std::map<std::string, CheckLanguage> languages;
    // appName ("TALMA_TWO") -> theme name as in the themes table -> language codes
    std::map<std::string, std::map<std::string, std::vector<std::string>>> themeLanguages;
    // appNames whose explanations are still being written: their questions without one are not
    // reported yet. Every other edition's are.
    std::set<std::string> explanationsPending;
    // appNames whose typed answers are not yet held against every real word of their language
    // (only against the short ones): most answers of any length have near words to accept first.
    std::set<std::string> realWordsPending;
    // appNames whose typed answers are not yet held against the other terms of the edition.
    std::set<std::string> nearTermsPending;

    // The languages of a theme's typed answers.
    const std::vector<std::string>& LanguagesOf(std::string_view appName,
                                                std::string_view themeName) const;

    // Reads the rules from JSON; nothing (and a reason) when they are malformed or name an
    // unknown language.
    static std::optional<ContentCheckRules> Parse(std::string_view json, std::string* error);

    // The rules shipped with the check.
    static const ContentCheckRules& Builtin();
};

}  // namespace tools
