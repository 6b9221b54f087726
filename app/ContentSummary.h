#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "content/ApplicationProfile.h"
#include "content/DatabaseManager.h"
#include "host/core/Log.h"

namespace app {

// What an edition loaded: the edition, every theme with its chapters and
// their question counts, and every problem logged on the way.
void PrintContentSummary(std::ostream& out, const std::filesystem::path& root,
                         const content::ApplicationProfile& profile,
                         const content::DatabaseManager& database,
                         const std::vector<host::LogRecord>& problems);

}  // namespace app
