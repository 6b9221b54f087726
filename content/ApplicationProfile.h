#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/AppName.h"
#include "host/io/Resources.h"

namespace content {

// The settings of one edition; every edition's resources hold one asset per
// edition in the folder "ApplicationConfig".
class ApplicationProfile {
public:
    static constexpr std::string_view TYPE = "ApplicationProfile";
    static constexpr std::string_view FOLDER = "ApplicationConfig";
    static constexpr int DEFAULT_QUESTIONS_PER_CHAPTER = 7;

    AppName appName = AppName::NORDA;
    std::optional<std::string> icon;                          // picture key; no run-time use
    std::optional<std::string> databaseSettings;              // asset path; no run-time use
    int questionsPerChapter = DEFAULT_QUESTIONS_PER_CHAPTER;  // questions of a chapter quiz

    // The first profile of `appName` in the folder, in file-name order, read
    // afresh on every call (nothing is cached). None, with a logged error,
    // when there is no such profile.
    static std::optional<ApplicationProfile> Get(AppName appName);
    static std::optional<ApplicationProfile> Get(const host::Resources& resources, AppName appName);

    // The profile an asset describes; a malformed one is logged and gives none.
    static std::optional<ApplicationProfile> FromAsset(const host::ConfigAsset& asset);

    void Apply() const {}
};

}  // namespace content
