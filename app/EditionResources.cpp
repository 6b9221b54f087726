/*
 * Finds the resources folder by testing paths in a fixed order and returning the first that
 * exists. Missing folders and failed lookups become empty results rather than exceptions.
 */
#include "app/EditionResources.h"

#include <system_error>
#include <vector>

#include "host/core/Log.h"

namespace fs = std::filesystem;

namespace app {

namespace {

std::optional<fs::path> ExecutableFolder() {
    std::error_code ec;
    // The link names the running program itself, so the result does not depend on the working
    // directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return exe.parent_path();
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace

std::optional<fs::path> EditionResourcesRoot(const Options& options) {
    // A folder given by the user is final: when it is missing, no other place is tried.
    if (options.resources) {
        if (IsFolder(*options.resources)) return *options.resources;
        host::Log::Error("No resources folder at " + options.resources->string() + ".");
        return std::nullopt;
    }
    std::vector<fs::path> candidates;
    if (const auto exeFolder = ExecutableFolder()) {
        candidates.push_back(*exeFolder / "assets");
        candidates.push_back(*exeFolder / ".." / "share" / "quiz-app" / "assets");
    }
    candidates.push_back(fs::path(QUIZ_ASSETS_DIR));
    for (const fs::path& assets : candidates) {
        const fs::path root = assets / options.edition;
        // Removes the ".." step: /opt/bin/../share becomes /opt/share.
        if (IsFolder(root)) return root.lexically_normal();
    }
    host::Log::Error("No resources for the edition " + options.edition + " under " +
                     fs::path(QUIZ_ASSETS_DIR).string() + ".");
    return std::nullopt;
}

}  // namespace app
