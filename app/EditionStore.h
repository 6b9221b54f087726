#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/AppName.h"
#include "host/io/PreferenceStore.h"

namespace app {

// The folder name of an edition's own store: "norda", "talma-one", "talma-two".
std::string StoreName(content::AppName edition);

// Opens the edition's persistent preference store in `dataDir` (the
// --data-dir option) or the user's data folder. When there is no data folder
// at all this is logged and the store lives in memory only, keeping nothing
// (File() is absent then).
std::unique_ptr<host::PreferenceStore> OpenPreferenceStore(
    content::AppName edition, const std::optional<std::filesystem::path>& dataDir);

}  // namespace app
