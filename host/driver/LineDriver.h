#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "host/driver/ScriptDriver.h"

namespace host {

// The scripted driver one command at a time, for a caller that is not a
// pipe (the browser page's window.quizDriver): each line runs on the scene
// as it would under --script, and what it prints comes back as text.
class LineDriver {
public:
    LineDriver(Scene& scene, ScriptDriver::Options options);
    LineDriver(const LineDriver&) = delete;
    LineDriver& operator=(const LineDriver&) = delete;

    // The text the command printed (errors included, as "error: ...").
    // After a command that stops the script (quit, or a fatal error), later
    // lines print an error and leave the scene alone.
    std::string Run(std::string_view line);

    // The exit code once the script has stopped.
    std::optional<int> ExitCode() const { return exitCode; }

private:
    std::istringstream noInput;
    std::ostringstream out;
    ScriptDriver driver;
    std::optional<int> exitCode;
};

}  // namespace host
