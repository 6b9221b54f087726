/*
 * Picks where an edition's preferences live and opens the store there, or falls back to one
 * without a file.
 */
#include "app/EditionStore.h"

#include <memory>

#include "app/Identity.h"
#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"

namespace app {

std::string StoreName(content::AppName edition) {
    // The name is part of the store's file path, so a changed folder name would open a different
    // file and leave earlier results behind.
    return content::FolderName(edition);
}

std::unique_ptr<host::PreferenceStore> OpenPreferenceStore(
    content::AppName edition, const std::optional<std::filesystem::path>& dataDir) {
    const host::AppIdentity identity = Identity();
    const auto folder = host::PreferenceStore::DataFolder(identity.dataFolder, dataDir);
    if (!folder) {
        host::Log::Warning(
            "No data folder (HOME and XDG_DATA_HOME are unset; use --data-dir): the name and "
            "results are kept in memory only.");
        return std::make_unique<host::PreferenceStore>();
    }
    return std::make_unique<host::PreferenceStore>(
        host::PreferenceStore::FileFor(*folder, StoreName(edition)), identity.preferenceFile);
}

}  // namespace app
