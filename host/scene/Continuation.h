#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/core/Ref.h"

namespace host {

class Object;
class Component;

// What the scene keeps of a continuation until it runs or is dropped.
struct ContinuationState {
    std::shared_ptr<const LifeToken> ownerLife;  // the component it runs on
    const Component* owner = nullptr;
    Object* ownerObject = nullptr;
    std::uint64_t activationEpoch = 0;  // of ownerObject when it started
    double due = 0;                     // scene time, for timed ones
    std::function<void()> action;
    bool finished = false;
};

// A handle to a pending continuation. Inert once it has run or was dropped.
class Continuation {
public:
    Continuation() = default;
    explicit Continuation(std::weak_ptr<ContinuationState> state) : state(std::move(state)) {}

    bool IsPending() const;
    // Drops it without running; releases what its action holds.
    void Stop();

private:
    std::weak_ptr<ContinuationState> state;
};

}  // namespace host
