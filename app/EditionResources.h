#pragma once

#include <filesystem>
#include <optional>

#include "app/Options.h"

namespace app {

// The resources root to run on: --resources as given, or the edition's folder
// under the shipped assets, looked for next to the executable (an installed
// copy) and then in the source tree it was built from. Nothing, with a logged
// error, when there is no such folder.
std::optional<std::filesystem::path> EditionResourcesRoot(const Options& options);

}  // namespace app
