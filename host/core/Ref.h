#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace host {

// The shared control block between a tracked thing and the handles that watch
// it. It outlives the thing; `alive` drops when the thing is revoked.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref<T> can point at (scene objects and components).
// The token is made on first demand, so things nobody watches cost nothing.
// A copy is a new thing: it gets its own token, never the original's.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() { Revoke(); }

    const std::shared_ptr<LifeToken>& Token() const {
        if (!token) {
            token = std::make_shared<LifeToken>();
            token->alive = !revoked;
        }
        return token;
    }

    bool IsRevoked() const { return revoked; }

protected:
    // From here on every Ref to this reads as none.
    void Revoke() {
        revoked = true;
        if (token) token->alive = false;
    }

private:
    mutable std::shared_ptr<LifeToken> token;
    bool revoked = false;
};

// A weak handle to an object or a component. Once its target is destroyed it
// compares equal to none (`!ref`, `ref == nullptr`), wherever it is kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target != nullptr) token = target->Token();
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const { return token && token->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        ptr = nullptr;
        token.reset();
    }

    // The same target seen as another type, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr = nullptr;
    std::shared_ptr<const LifeToken> token;
};

}  // namespace host
