/*
 * Loads the asset that names this build's edition and keeps one shared copy of it. Instance fills
 * the slot through Load on first use, ForgetInstance empties it, and Profile goes on from the
 * stored edition to its full profile.
 */
#include "content/ApplicationSettings.h"

#include "host/core/Log.h"
#include "host/io/Json.h"

namespace content {

std::unique_ptr<ApplicationSettings>& ApplicationSettings::InstanceSlot() {
    // A local static is created at the first call, so other static initialisers can use it
    // whatever their order.
    static std::unique_ptr<ApplicationSettings> instance;
    return instance;
}

std::optional<ApplicationSettings> ApplicationSettings::Load(const host::Resources& resources) {
    const auto asset = resources.LoadAsset(PATH, TYPE);
    if (!asset) {
        host::Log::Error("No ApplicationSettings at " + std::string(PATH) + ".");
        return std::nullopt;
    }
    const auto appName = host::JsonString(asset->data, "appName");
    const auto parsed = appName ? ParseAppName(*appName) : std::nullopt;
    if (!parsed) {
        host::Log::Error(std::string(PATH) + ".json: \"appName\" must be one of " +
                         AppNameChoices() + ".");
        return std::nullopt;
    }
    ApplicationSettings settings;
    settings.appName = *parsed;
    return settings;
}

const ApplicationSettings* ApplicationSettings::Instance() {
    auto& instance = InstanceSlot();
    // Once filled, the slot wins over the current resources: a change of resources goes unnoticed
    // until ForgetInstance is called.
    if (instance) return instance.get();
    const auto resources = host::Resources::Current();
    if (!resources) {
        host::Log::Error("No resources to load the ApplicationSettings from.");
        return nullptr;
    }
    if (auto loaded = Load(*resources)) instance = std::make_unique<ApplicationSettings>(*loaded);
    return instance.get();
}

void ApplicationSettings::ForgetInstance() {
    // Destroys the object, so pointers obtained earlier from Instance must not be used after this.
    InstanceSlot().reset();
}

std::optional<ApplicationProfile> ApplicationSettings::Profile() const {
    // Searches the current resources, even when these settings were loaded from others.
    return ApplicationProfile::Get(appName);
}

}  // namespace content
