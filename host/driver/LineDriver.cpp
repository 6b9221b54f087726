/*
 * Has the driver print into `out`, emptied before each line so that Run returns that line's text
 * alone, until an exit code is set.
 */
#include "host/driver/LineDriver.h"

namespace host {

LineDriver::LineDriver(Scene& scene, ScriptDriver::Options options)
    : driver(scene, noInput, out, std::move(options)) {}

std::string LineDriver::Run(std::string_view line) {
    if (exitCode)
        return "error: the script has ended (exit code " + std::to_string(*exitCode) + ")\n";
    out.str({});
    out.clear();
    exitCode = driver.RunLine(line);
    return out.str();
}

}  // namespace host
