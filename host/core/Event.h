#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/core/Ref.h"

namespace host {

// Identifies one handler added with Event::Add(handler); keep it to remove that
// handler later. A default token identifies nothing.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

// A multicast callback list.
// - Add a handler by owner and member (`Add(this, &Dialog::HandleYes)`) and
//   remove it by the same pair, or add any callable and keep the token.
// - Raise calls the handlers registered when it began, in order of adding: a
//   handler added while raising waits for the next raise, and one removed while
//   raising (itself or another) is skipped.
// - A handler whose owner is an object or component is skipped, and dropped,
//   once that owner is destroyed, so a forgotten removal never calls freed memory.
// - Copying an event copies no handlers: handlers belong to their subscribers,
//   not to the thing that holds the event (a cloned button starts unbound).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    EventToken Add(Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->fn = std::move(handler);
        return Push(std::move(entry));
    }

    // Adds owner->member. Adding the same pair twice adds it twice, as a
    // multicast delegate does; each Remove takes one away.
    template <class O, class C, class R, class... P>
    requires std::derived_from<O, C> EventToken Add(O* owner, R (C::*member)(P...)) {
        auto entry = std::make_unique<Entry>();
        C* target = owner;
        entry->fn = [target, member](Args... args) { (target->*member)(args...); };
        entry->owner = target;
        entry->member = KeyOf(member);
        if constexpr (std::derived_from<O, Trackable>) entry->life = owner->Token();
        return Push(std::move(entry));
    }

    template <class O, class C, class R, class... P>
    requires std::derived_from<O, C> EventToken Add(O* owner, R (C::*member)(P...) const) {
        auto entry = std::make_unique<Entry>();
        const C* target = owner;
        entry->fn = [target, member](Args... args) { (target->*member)(args...); };
        entry->owner = target;
        entry->member = KeyOf(member);
        if constexpr (std::derived_from<O, Trackable>) entry->life = owner->Token();
        return Push(std::move(entry));
    }

    // Removes the handler with this token; false when there was none.
    bool Remove(EventToken token) {
        return RemoveFirst([&](const Entry& e) { return e.id == token.id; });
    }

    // Removes the latest-added handler for owner->member; false when there was none.
    template <class O, class C, class R, class... P>
    requires std::derived_from<O, C>
    bool Remove(O* owner, R (C::*member)(P...)) {
        const void* target = static_cast<C*>(owner);
        const MemberKey key = KeyOf(member);
        return RemoveFirst([&](const Entry& e) { return e.owner == target && e.member == key; });
    }

    template <class O, class C, class R, class... P>
    requires std::derived_from<O, C>
    bool Remove(O* owner, R (C::*member)(P...) const) {
        const void* target = static_cast<const C*>(owner);
        const MemberKey key = KeyOf(member);
        return RemoveFirst([&](const Entry& e) { return e.owner == target && e.member == key; });
    }

    // Removes every handler of this owner, whatever the member.
    void RemoveAllOf(const void* owner) {
        for (auto& e : entries)
            if (!e->removed && e->owner == owner) MarkRemoved(*e);
        Compact();
    }

    void Clear() {
        for (auto& e : entries) MarkRemoved(*e);
        Compact();
    }

    bool HasHandlers() const {
        return std::any_of(entries.begin(), entries.end(),
                           [](const auto& e) { return e->IsLive(); });
    }

    std::size_t HandlerCount() const {
        return std::size_t(std::count_if(entries.begin(), entries.end(),
                                         [](const auto& e) { return e->IsLive(); }));
    }

    void Raise(Args... args) {
        if (entries.empty()) return;
        const std::size_t count = entries.size();
        // Ends the raise however it ends: a handler that throws must not leave
        // the event raising for ever, or removed handlers would never be freed.
        struct RaiseScope {
            Event& event;
            explicit RaiseScope(Event& e) : event(e) { ++event.raising; }
            ~RaiseScope() {
                --event.raising;
                event.Compact();
            }
            RaiseScope(const RaiseScope&) = delete;
            RaiseScope& operator=(const RaiseScope&) = delete;
        } scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are heap nodes, so adding while raising never moves the
            // handler that is running.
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
    using MemberKey = std::array<unsigned char, 16>;

    struct Entry {
        std::uint64_t id = 0;
        Handler fn;
        const void* owner = nullptr;
        MemberKey member{};
        std::shared_ptr<const LifeToken> life;
        bool removed = false;

        bool IsLive() const { return !removed && (!life || life->alive); }
    };

    template <class M>
    static MemberKey KeyOf(M member) {
        static_assert(sizeof(M) <= sizeof(MemberKey), "member pointer too large for its key");
        MemberKey key{};
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }

    EventToken Push(std::unique_ptr<Entry> entry) {
        entry->id = ++lastId;
        const EventToken token{entry->id};
        entries.push_back(std::move(entry));
        return token;
    }

    template <class Pred>
    bool RemoveFirst(Pred pred) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!(*it)->removed && pred(**it)) {
                MarkRemoved(**it);
                Compact();
                return true;
            }
        }
        return false;
    }

    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        // The callable may hold the last reference to something; let it go at
        // once unless it may be running right now.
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

}  // namespace host
