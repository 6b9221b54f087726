#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace host {

class Component;
class Object;

// Where the engine calls into a component (its lifecycle steps, its
// continuations, tweens and input handlers) a throw must not end the app: it
// is logged as an error, "<who> threw in <step>: <what>", and the engine goes
// on with the next step, as game engines do. Tests fail on such a log unless
// they capture it.

// "ThemeItem on Canvas/ThemePanel/List/Item": the component's type and its
// object's path.
std::string DescribeForLog(const Component& component);

// Logs the exception being handled; call it only inside a catch block.
void LogCaughtThrow(std::string_view who, std::string_view step);

template <class Call>
void CallGuarded(const Component& component, std::string_view step, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        LogCaughtThrow(DescribeForLog(component), step);
    }
}

// For calls on behalf of no one component (a hook of the frame loop, a tween
// of an object).
template <class Call>
void CallGuarded(std::string_view who, std::string_view step, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        LogCaughtThrow(who, step);
    }
}

}  // namespace host
