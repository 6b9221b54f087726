#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/core/Ref.h"

namespace host {

// Identifies one handler added with Event::Add; keep it to remove that handler
// later. A default token identifies nothing.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
// What a subscription needs of its event, whatever the event's arguments.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual bool RemoveHandler(std::uint64_t id) = 0;
    virtual bool HasHandler(std::uint64_t id) const = 0;
};
}  // namespace detail

// One handler on one event, removed when the handle goes: destroyed, moved
// onto, or Reset. Safe when the event has gone first. Move-only, so exactly
// one handle answers for each handler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : event(std::move(other.event)), id(std::exchange(other.id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event = std::move(other.event);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto core = event.lock()) core->RemoveHandler(id);
        event.reset();
        id = 0;
    }

    // True while the handler is on its event: not reset, not removed there,
    // its owner alive and the event not destroyed.
    bool Active() const {
        const auto core = event.lock();
        return core && core->HasHandler(id);
    }

private:
    template <class Owner, class... Args>
    friend class Event;

    Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t handlerId)
        : event(std::move(core)), id(handlerId) {}

    std::weak_ptr<detail::EventCore> event;
    std::uint64_t id = 0;
};

// The subscriptions a component holds. Copying gives an empty set, as copying
// an event does: a cloned component subscribes for itself.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;

    Subscriptions& operator+=(Subscription subscription) {
        held.push_back(std::move(subscription));
        return *this;
    }
    void Clear() { held.clear(); }
    bool Empty() const { return held.empty(); }

private:
    std::vector<Subscription> held;
};

// A multicast callback list that anyone may subscribe to and only `Owner`
// raises or clears.
// - Subscribe returns a handle that removes the handler when it goes; Add
//   returns a token for Remove. Handlers are told apart by that id alone.
// - Raise calls the handlers registered when it began, in order of adding: a
//   handler added while raising waits for the next raise, and one removed while
//   raising (itself or another) is skipped.
// - A handler whose owner is an object or component is skipped, and dropped,
//   once that owner is destroyed, so a forgotten removal never calls freed memory.
// - Copying an event copies no handlers: handlers belong to their subscribers,
//   not to the thing that holds the event (a cloned button starts unbound).
template <class Owner, class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    EventToken Add(Handler handler) { return {Core().Push(std::move(handler), nullptr)}; }

    // Adds owner->member. Adding the same pair twice adds it twice, as a
    // multicast delegate does; each token removes one.
    template <class O, class C, class R, class... P>
    requires std::derived_from<O, C> EventToken Add(O* owner, R (C::*member)(P...)) {
        C* target = owner;
        return {Core().Push([target, member](Args... args) { (target->*member)(args...); },
                            LifeOf(owner))};
    }

    template <class O, class C, class R, class... P>
    requires std::derived_from<O, C> EventToken Add(O* owner, R (C::*member)(P...) const) {
        const C* target = owner;
        return {Core().Push([target, member](Args... args) { (target->*member)(args...); },
                            LifeOf(owner))};
    }

    template <class... A>
    Subscription Subscribe(A&&... handler) {
        const EventToken token = Add(std::forward<A>(handler)...);
        return Subscription(core, token.id);
    }

    // Removes the handler with this token; false when there was none.
    bool Remove(EventToken token) { return core && core->RemoveHandler(token.id); }

    bool HasHandlers() const { return core && core->LiveCount() > 0; }
    std::size_t HandlerCount() const { return core ? core->LiveCount() : 0; }

private:
    friend Owner;

    void Clear() {
        if (core) core->Clear();
    }

    void Raise(Args... args) {
        if (!core) return;
        // Held for the raise: a handler may destroy the thing that holds
        // this event.
        const std::shared_ptr<State> state = core;
        state->Raise(args...);
    }

    struct Entry {
        std::uint64_t id = 0;
        Handler fn;
        std::shared_ptr<const LifeToken> life;
        bool removed = false;

        bool IsLive() const { return !removed && (!life || life->alive); }
    };

    class State final : public detail::EventCore {
    public:
        std::uint64_t Push(Handler fn, std::shared_ptr<const LifeToken> life) {
            auto entry = std::make_unique<Entry>();
            entry->id = ++lastId;
            entry->fn = std::move(fn);
            entry->life = std::move(life);
            entries.push_back(std::move(entry));
            return lastId;
        }

        bool RemoveHandler(std::uint64_t id) override {
            if (id == 0) return false;
            for (auto& e : entries)
                if (e->id == id) {
                    if (e->removed) return false;
                    MarkRemoved(*e);
                    Compact();
                    return true;
                }
            return false;
        }

        bool HasHandler(std::uint64_t id) const override {
            return id != 0 && std::any_of(entries.begin(), entries.end(), [id](const auto& e) {
                       return e->id == id && e->IsLive();
                   });
        }

        std::size_t LiveCount() const {
            return std::size_t(std::count_if(entries.begin(), entries.end(),
                                             [](const auto& e) { return e->IsLive(); }));
        }

        void Clear() {
            for (auto& e : entries) MarkRemoved(*e);
            Compact();
        }

        void Raise(Args... args) {
            if (entries.empty()) return;
            const std::size_t count = entries.size();
            // Ends the raise however it ends: a handler that throws must not
            // leave the event raising for ever, or removed handlers would
            // never be freed.
            struct RaiseScope {
                State& state;
                explicit RaiseScope(State& s) : state(s) { ++state.raising; }
                ~RaiseScope() {
                    --state.raising;
                    state.Compact();
                }
                RaiseScope(const RaiseScope&) = delete;
                RaiseScope& operator=(const RaiseScope&) = delete;
            } scope(*this);
            for (std::size_t i = 0; i < count; ++i) {
                // Entries are heap nodes, so adding while raising never moves
                // the handler that is running.
                Entry& entry = *entries[i];
                if (entry.removed) continue;
                if (entry.life && !entry.life->alive) {
                    MarkRemoved(entry);
                    continue;
                }
                entry.fn(args...);
            }
        }

    private:
        void MarkRemoved(Entry& entry) {
            entry.removed = true;
            // The callable may hold the last reference to something; let it
            // go at once unless it may be running right now.
            if (raising == 0) entry.fn = nullptr;
        }

        void Compact() {
            if (raising > 0) return;
            std::erase_if(entries, [](const auto& e) { return e->removed; });
        }

        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t lastId = 0;
        int raising = 0;
    };

    template <class O>
    static std::shared_ptr<const LifeToken> LifeOf(O* owner) {
        if constexpr (std::derived_from<O, Trackable>)
            return owner->Token();
        else
            return nullptr;
    }

    State& Core() {
        if (!core) core = std::make_shared<State>();
        return *core;
    }

    // Made on the first handler, so an event nobody listens to costs nothing.
    std::shared_ptr<State> core;
};

}  // namespace host
