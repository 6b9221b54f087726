#pragma once

#include <string>

namespace host {

// The names under which the app that runs on the engine is known on the
// user's system. The engine has none of its own: the app hands these in at
// start (the window title goes in HostOptions::title).
struct AppIdentity {
    std::string dataFolder;      // under $XDG_DATA_HOME or ~/.local/share
    std::string preferenceFile;  // the first word of a preference store's file
    std::string fontVariable;    // environment variable naming a font file
};

}  // namespace host
