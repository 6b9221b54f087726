/*
 * Turns the JSON text of the rules into a ContentCheckRules value and answers which languages a
 * theme's typed answers are in. Parse reads the languages first, because the default and per-theme
 * lists are checked against them, and then the lists of pending editions. The first fault ends
 * parsing with a reason, so a caller gets complete rules or nothing. Builtin parses the embedded
 * text on its first call and hands out that same object afterwards.
 */
#include "tools/ContentCheckRules.h"

#include <cstdlib>
#include <iostream>

#include "content/AppName.h"
#include "host/core/Utf16.h"
#include "host/io/Json.h"
#include "tools/CheckText.h"

namespace tools {

// Generated from ContentCheckRules.json at build time.
extern const char* const CONTENT_CHECK_RULES_JSON;

namespace {

// A language code or a list of them.
std::optional<std::vector<std::string>> LanguageList(const nlohmann::json& value) {
    // A lone "nl" becomes a list of one. An empty array gives an empty list, not nullopt, and
    // codes are not compared with the known languages here; Parse does that.
    std::vector<std::string> codes;
    if (value.is_string()) {
        codes.push_back(value.get<std::string>());
        return codes;
    }
    if (!value.is_array()) return std::nullopt;
    for (const auto& code : value) {
        if (!code.is_string()) return std::nullopt;
        codes.push_back(code.get<std::string>());
    }
    return codes;
}

}  // namespace

// The reference points into this object, so it must not outlive the rules. A theme mapped to an
// empty list gets that empty list; only a missing edition or theme falls back to the defaults.
const std::vector<std::string>& ContentCheckRules::LanguagesOf(std::string_view appName,
                                                               std::string_view themeName) const {
    // These maps compare std::string keys only, so each view is copied for its look-up.
    if (const auto edition = themeLanguages.find(std::string(appName));
        edition != themeLanguages.end()) {
        if (const auto theme = edition->second.find(std::string(themeName));
            theme != edition->second.end())
            return theme->second;
    }
    return defaultLanguages;
}

std::optional<ContentCheckRules> ContentCheckRules::Parse(std::string_view json,
                                                          std::string* error) {
    // Returns nullopt so that each check can report and leave in one statement. The caller may
    // pass a null error pointer when the reason does not matter.
    const auto fail = [&](std::string why) -> std::optional<ContentCheckRules> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    host::JsonError jsonError;
    const auto data = host::ParseJson(json, &jsonError);
    if (!data) return fail("invalid JSON: " + jsonError.message);
    if (!data->is_object()) return fail("not a JSON object");

    ContentCheckRules rules;
    const auto languages = data->find("languages");
    if (languages == data->end() || !languages->is_object())
        return fail("\"languages\" must be an object");
    for (const auto& [code, language] : languages->items()) {
        const auto name = host::JsonString(language, "name");
        const auto wordList = host::JsonString(language, "wordList");
        const auto package = host::JsonString(language, "package");
        if (!name || !wordList || !package)
            return fail("language \"" + code + "\" needs \"name\", \"wordList\" and \"package\"");
        // Endings are optional: without the key the language keeps no groups. They are stored
        // folded, so text held against them has to be folded too.
        std::vector<std::vector<std::u16string>> endings;
        if (const auto groups = language.find("endings"); groups != language.end()) {
            // Clang before 16 (the browser build's) cannot capture a structured binding.
            const std::string& languageCode = code;
            // Only builds the failure; each use has to return its result for Parse to stop.
            const auto malformed = [&] {
                return fail("\"endings\" of language \"" + languageCode +
                            "\" must be a list of lists of endings");
            };
            if (!groups->is_array()) return malformed();
            for (const auto& group : *groups) {
                if (!group.is_array()) return malformed();
                std::vector<std::u16string> forms;
                for (const auto& ending : group) {
                    if (!ending.is_string()) return malformed();
                    forms.push_back(FoldCase(host::ToUtf16(ending.get<std::string>())));
                }
                endings.push_back(std::move(forms));
            }
        }
        rules.languages[code] = {*name, *wordList, *package, std::move(endings)};
    }
    // Gives the first code that is not a known language, so an empty result means success. An
    // empty list passes.
    const auto known = [&](const std::vector<std::string>& codes) -> std::optional<std::string> {
        for (const auto& code : codes)
            if (!rules.languages.count(code)) return code;
        return std::nullopt;
    };

    const auto defaults = data->find("defaultLanguages");
    // A missing key ends in the same failure as a malformed value, since the defaults are
    // required, unlike "themeLanguages".
    const auto defaultList = defaults == data->end() ? std::nullopt : LanguageList(*defaults);
    if (!defaultList) return fail("\"defaultLanguages\" must be a list of language codes");
    rules.defaultLanguages = *defaultList;
    if (const auto unknown = known(rules.defaultLanguages))
        return fail("unknown language \"" + *unknown + "\"");

    if (const auto editions = data->find("themeLanguages"); editions != data->end()) {
        if (!editions->is_object()) return fail("\"themeLanguages\" must be an object");
        for (const auto& [appName, themes] : editions->items()) {
            if (!themes.is_object())
                return fail("\"themeLanguages\" of " + appName + " must be an object");
            for (const auto& [theme, value] : themes.items()) {
                auto codes = LanguageList(value);
                if (!codes)
                    return fail("theme \"" + theme + "\" of " + appName +
                                " needs a language code or a list of them");
                if (const auto unknown = known(*codes))
                    return fail("unknown language \"" + *unknown + "\"");
                // The edition's entry appears with its first theme. An edition with no themes
                // leaves no entry, and LanguagesOf gives the defaults for it either way.
                rules.themeLanguages[appName][theme] = std::move(*codes);
            }
        }
    }
    // Lists of editions whose content a rule does not judge yet.
    for (const auto& [key, editions] :
         {std::pair{"explanationsPending", &rules.explanationsPending},
          std::pair{"realWordsPending", &rules.realWordsPending},
          std::pair{"nearTermsPending", &rules.nearTermsPending}}) {
        // The key is a plain char pointer, which + cannot join to a literal; the string makes the
        // messages below possible.
        const std::string name = key;
        const auto pending = data->find(name);
        if (pending == data->end()) continue;
        if (!pending->is_array()) return fail("\"" + name + "\" must be a list of appNames");
        for (const auto& appName : *pending) {
            // The type test comes first because get<std::string> throws on other JSON types.
            // dump() can print a value of any type, so the message works for a number as well.
            if (!appName.is_string() || !content::ParseAppName(appName.get<std::string>()))
                return fail("\"" + name + "\" names " + appName.dump() + ", which is none of " +
                            content::AppNameChoices());
            editions->insert(appName.get<std::string>());
        }
    }
    return rules;
}

const ContentCheckRules& ContentCheckRules::Builtin() {
    // A local static is initialised once, even when several threads make the first call, and the
    // returned reference stays valid until the program shuts down.
    static const ContentCheckRules rules = [] {
        std::string error;
        auto parsed = Parse(CONTENT_CHECK_RULES_JSON, &error);
        if (!parsed) {
            // The file is part of the build; a broken one is caught by the tests.
            std::cerr << "ContentCheckRules.json: " << error << '\n';
            std::abort();
        }
        return std::move(*parsed);
    }();
    return rules;
}

}  // namespace tools
