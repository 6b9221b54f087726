/*
 * Reads edition profiles from configuration assets and picks the one for a given edition. Get
 * takes the current resources unless it is handed some, runs the folder's assets through FromAsset
 * and returns the first whose appName matches. Problems are logged where they are found, and the
 * caller receives an empty optional.
 */
#include "content/ApplicationProfile.h"

#include "host/core/Log.h"
#include "host/io/Json.h"

namespace content {

std::optional<ApplicationProfile> ApplicationProfile::FromAsset(const host::ConfigAsset& asset) {
    const std::string name = asset.path + ".json";
    ApplicationProfile profile;
    const auto appName = host::JsonString(asset.data, "appName");
    // A missing name and an unknown one both end as an empty parsed, and so share one error
    // message.
    const auto parsed = appName ? ParseAppName(*appName) : std::nullopt;
    if (!parsed) {
        host::Log::Error(name + ": \"appName\" must be one of " + AppNameChoices() + ".");
        return std::nullopt;
    }
    profile.appName = *parsed;

    bool wrongType = false;
    profile.icon = host::JsonString(asset.data, "icon", &wrongType);
    // A bad icon or databaseSettings costs only a log line, while a bad appName or
    // questionsPerChapter rejects the whole profile.
    if (wrongType) host::Log::Error(name + ": \"icon\" is not a picture key; ignored.");
    profile.databaseSettings = host::JsonString(asset.data, "databaseSettings", &wrongType);
    if (wrongType) host::Log::Error(name + ": \"databaseSettings\" is not an asset path; ignored.");

    const auto count = host::JsonInt(asset.data, "questionsPerChapter", &wrongType);
    // An absent count is allowed and leaves the default of 7; a count of 0 is present but below 1,
    // so it is refused.
    if (wrongType || (count && *count < 1)) {
        host::Log::Error(name + ": \"questionsPerChapter\" must be a whole number of 1 or more.");
        return std::nullopt;
    }
    if (count) profile.questionsPerChapter = *count;
    return profile;
}

std::optional<ApplicationProfile> ApplicationProfile::Get(const host::Resources& resources,
                                                          AppName appName) {
    for (const host::ConfigAsset& asset : resources.LoadAll(FOLDER, TYPE)) {
        auto profile = FromAsset(asset);
        // A malformed asset is passed over, so it cannot hide a good one after it. With two
        // profiles for one edition, the later is not looked at.
        if (profile && profile->appName == appName) return profile;
    }
    host::Log::Error("No ApplicationProfile for " + std::string(ToString(appName)) + " in " +
                     std::string(FOLDER) + ".");
    return std::nullopt;
}

std::optional<ApplicationProfile> ApplicationProfile::Get(AppName appName) {
    const auto resources = host::Resources::Current();
    if (!resources) {
        host::Log::Error("No resources to load the ApplicationProfile of " +
                         std::string(ToString(appName)) + " from.");
        return std::nullopt;
    }
    return Get(*resources, appName);
}

}  // namespace content
