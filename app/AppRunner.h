#pragma once

#include <iosfwd>

#include "app/Options.h"
#include "content/DatabaseManager.h"

namespace app {

// Builds the main scene on `database` and runs it as the options say: the
// window, headless, or a driver script. Returns the process exit code.
int RunApp(const Options& options, const content::DatabaseManager& database, std::ostream& out);

}  // namespace app
