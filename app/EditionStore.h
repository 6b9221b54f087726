#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/AppName.h"

namespace app {

// The folder name of an edition's own store: "norda", "talma-one", "talma-two".
std::string StoreName(content::AppName edition);

// Installs the edition's persistent preference store as the scene-wide one,
// in `dataDir` (the --data-dir option) or the user's data folder. False,
// logged, when there is no data folder at all; the app then runs on a store
// in memory that keeps nothing.
bool InstallPreferenceStore(content::AppName edition,
                            const std::optional<std::filesystem::path>& dataDir);

}  // namespace app
