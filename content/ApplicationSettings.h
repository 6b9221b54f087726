#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "content/AppName.h"
#include "content/ApplicationProfile.h"
#include "host/io/Resources.h"

namespace content {

// Which edition this build is; the asset at "ApplicationConfig/ApplicationConfig".
class ApplicationSettings {
public:
    static constexpr std::string_view TYPE = "ApplicationSettings";
    static constexpr std::string_view PATH = "ApplicationConfig/ApplicationConfig";

    AppName appName = AppName::NORDA;

    // The settings of the current resources, loaded on first use and kept;
    // null (with a logged error) while there is none, and then the next call
    // tries again.
    static const ApplicationSettings* Instance();

    // Drops the loaded settings (as when the asset is destroyed), so the next
    // Instance loads again; for a change of resources.
    static void ForgetInstance();

    // ApplicationProfile::Get(appName).
    std::optional<ApplicationProfile> Profile() const;

    // The settings at PATH of the given resources, without keeping them.
    static std::optional<ApplicationSettings> Load(const host::Resources& resources);

private:
    static std::unique_ptr<ApplicationSettings>& InstanceSlot();
};

}  // namespace content
