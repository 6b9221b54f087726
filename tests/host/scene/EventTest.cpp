/*
 * Checks how an event adds, removes, raises and copies its handlers, and how a reference reads
 * once its target is destroyed. Most cases register handlers through a small owner type that
 * exposes raising and clearing, then compare a journal or a counter with what the surviving
 * handlers should have written. Cases with components need a scene, because a destroyed component
 * is only gone after a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/scene/Scene.h"

using namespace host;

namespace {

// Both members append to a journal the listener only borrows, so the vector has to outlive every
// raise. One is const and one is not, so the test covers adding either kind of member function.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Handle(const std::string& s) { calls->push_back(name + ":" + s); }
    void Peek(const std::string& s) const { calls->push_back(name + " peek:" + s); }
};

// Only the owner raises and clears; the tests own their events through this.
template <class... A>
struct Source {
    Event<Source, A...> event;
    void Raise(A... args) { event.Raise(args...); }
    void Clear() { event.Clear(); }
};

class Handler : public Component {
    HOST_COMPONENT(Handler)
public:
    int calls = 0;
    void HandleClicked() { ++calls; }
};

}  // namespace

TEST(Event, TokensTellApartTheSameOwnerAndMemberAddedTwice) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Source<std::string> s;
    const EventToken first = s.event.Add(&a, &Listener::Handle);
    s.event.Add(&a, &Listener::Handle);
    const EventToken peek = s.event.Add(&b, &Listener::Peek);
    // The same owner and member were added twice, so only the token can say which entry to drop.
    // One entry goes and its twin stays, which is why "a:x" appears exactly once below.
    EXPECT_TRUE(s.event.Remove(first));
    EXPECT_FALSE(s.event.Remove(first)) << "removing what is not there does nothing";
    EXPECT_FALSE(s.event.Remove(EventToken{})) << "a default token identifies nothing";
    s.Raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b peek:x"}));
    EXPECT_TRUE(s.event.Remove(peek));
    EXPECT_EQ(s.event.HandlerCount(), 1u);
}

TEST(Event, TokensIdentifyLambdasAndClearEmptiesAll) {
    Source<int> s;
    int sum = 0;
    EventToken one = s.event.Add([&](int v) { sum += v; });
    s.event.Add([&](int v) { sum += 10 * v; });
    EXPECT_EQ(s.event.HandlerCount(), 2u);
    EXPECT_TRUE(s.event.Remove(one));
    EXPECT_FALSE(s.event.Remove(one));
    s.Raise(2);
    // Only the second lambda is left, so raising 2 adds 10 * 2 = 20. Had the first survived, the
    // sum would be 22.
    EXPECT_EQ(sum, 20);
    s.Clear();
    EXPECT_FALSE(s.event.HasHandlers());
    s.Raise(1);
    EXPECT_EQ(sum, 20);
}

TEST(Event, RaisingUsesTheHandlersPresentWhenItBegan) {
    Source<> s;
    auto& e = s.event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference: the token exists only
    // once the later Add returns, and the handler reads it at raise time.
    EventToken second;
    e.Add([&] {
        calls.push_back("first");
        e.Remove(second);  // another, not yet called
        e.Add([&] { calls.push_back("added while raising"); });
    });
    second = e.Add([&] { calls.push_back("second"); });
    EventToken self;
    self = e.Add([&] {
        calls.push_back("self");
        e.Remove(self);
    });
    s.Raise();
    // The second handler was present when the raise began but was removed before its turn, so it
    // is skipped. The one added during the raise waits for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    s.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added while raising"}));
}

TEST(Event, DestroyedComponentOwnersAreSkipped) {
    Scene scene;
    Handler& h = scene.CreateObject("Tile").AddComponent<Handler>();
    Source<> click;
    click.event.Add(&h, &Handler::HandleClicked);
    const Subscription held = click.event.Subscribe(&h, &Handler::HandleClicked);
    click.Raise();
    // The handler was registered once by token and once by subscription, so a single click counts
    // twice.
    EXPECT_EQ(h.calls, 2);
    h.GetObject().Destroy();
    // Destroy only marks the object; running the frame completes the destruction, after which both
    // registrations must read as gone.
    scene.RunFrame();
    EXPECT_FALSE(click.event.HasHandlers());
    EXPECT_FALSE(held.Active());
    click.Raise();  // must not touch the freed component
}

TEST(Event, AHandlerThatThrowsEndsTheRaiseSoRemovedHandlersAreFreed) {
    Source<> s;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    // Moving the pointer into the capture makes the handler its sole owner, so the weak pointer
    // expires exactly when the event frees that handler.
    EventToken keeper = s.event.Add([held = std::move(held)] {});
    s.event.Add([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(s.Raise(), std::runtime_error);
    EXPECT_TRUE(s.event.Remove(keeper));
    // Were the event still to think it was raising after the exception, the removed handler could
    // be kept alive and this would fail.
    EXPECT_TRUE(watch.expired()) << "a removed handler must let go of what it captured";
    EXPECT_EQ(s.event.HandlerCount(), 1u);
    EXPECT_THROW(s.Raise(), std::runtime_error) << "the throwing handler still runs";
}

TEST(Event, CopiesStartEmpty) {
    Source<> s;
    s.event.Add([] {});
    Source<> copy = s;
    EXPECT_FALSE(copy.event.HasHandlers());
    EXPECT_TRUE(s.event.HasHandlers());
    int calls = 0;
    // The original is raised while only the copy has this handler, so a handler list shared
    // between the two would push the count to 1.
    Subscription sub = copy.event.Subscribe([&] { ++calls; });
    s.Raise();
    EXPECT_EQ(calls, 0) << "the copy's handlers are its own";
}

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneAndConvertsBetweenTypes) {
    Scene scene;
    Handler& h = scene.CreateObject("H").AddComponent<Handler>();
    Ref<Handler> ref = h;
    Ref<Component> base = ref;
    EXPECT_EQ(base, ref);
    EXPECT_EQ(base.As<Handler>().Get(), &h);
    // Converting to a type the target does not have gives none instead of a wrong pointer.
    EXPECT_EQ(base.As<RectTransform>(), nullptr);
    Ref<Handler> none;
    EXPECT_FALSE(none);
    EXPECT_NE(ref, none);
    h.Destroy();
    scene.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, none) << "a destroyed target compares equal to none";
    EXPECT_EQ(base.Get(), nullptr);
}
