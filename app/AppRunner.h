#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/AppSession.h"
#include "app/Options.h"

namespace app {

// Builds the main scene in the session, on its database, and runs it as its
// options say: the window (titled `title`), headless, or a driver script.
// Returns the process exit code; in the browser the page's loop keeps the
// session and this returns 0 at once.
int RunApp(std::unique_ptr<AppSession> session, const std::string& title, std::ostream& out);

// The engine's demo scene, run the same ways.
int RunDemo(const Options& options, std::ostream& out);

}  // namespace app
