/*
 * Turns an exception caught at a component call into one log line naming who threw, where and
 * what.
 */
#include "host/scene/Guarded.h"

#include <exception>

#include "host/core/Log.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {

std::string DescribeForLog(const Component& component) {
    std::string out(component.TypeName());
    // A copy still being built has no object to ask for a path.
    if (component.IsAttached()) out += " on " + component.GetObject().Path();
    return out;
}

void LogCaughtThrow(std::string_view who, std::string_view step) {
    std::string what;
    try {
        // Rethrows the current exception to learn its type; with none in flight this would call
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "an exception that is not a std::exception";
    }
    Log::Error(std::string(who) + " threw in " + std::string(step) + ": " + what);
}

}  // namespace host
