#pragma once

#include <iosfwd>
#include <string>

#include "app/Options.h"
#include "content/DatabaseManager.h"

namespace app {

// Builds the main scene on `database` and runs it as the options say: the
// window (titled `title`), headless, or a driver script. Returns the
// process exit code.
int RunApp(const Options& options, const content::DatabaseManager& database,
           const std::string& title, std::ostream& out);

// The engine's demo scene, run the same ways.
int RunDemo(const Options& options, std::ostream& out);

}  // namespace app
