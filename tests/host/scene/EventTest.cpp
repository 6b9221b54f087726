#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "host/core/Event.h"
#include "host/scene/Scene.h"

using namespace host;

namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Handle(const std::string& s) { calls->push_back(name + ":" + s); }
    void Other(const std::string& s) { calls->push_back(name + " other:" + s); }
    void Peek(const std::string& s) const { calls->push_back(name + " peek:" + s); }
};

class Handler : public Component {
    HOST_COMPONENT(Handler)
public:
    int calls = 0;
    void HandleClicked() { ++calls; }
};

}  // namespace

TEST(Event, RemovesBySameOwnerAndMemberOnly) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Event<std::string> e;
    e.Add(&a, &Listener::Handle);
    e.Add(&a, &Listener::Other);
    e.Add(&b, &Listener::Handle);
    e.Add(&b, &Listener::Peek);
    EXPECT_TRUE(e.Remove(&a, &Listener::Handle));
    EXPECT_FALSE(e.Remove(&a, &Listener::Handle)) << "removing what is not there does nothing";
    e.Raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a other:x", "b:x", "b peek:x"}));
    EXPECT_TRUE(e.Remove(&b, &Listener::Peek));
}

TEST(Event, TokensIdentifyLambdasAndClearEmptiesAll) {
    Event<int> e;
    int sum = 0;
    EventToken one = e.Add([&](int v) { sum += v; });
    e.Add([&](int v) { sum += 10 * v; });
    EXPECT_EQ(e.HandlerCount(), 2u);
    EXPECT_TRUE(e.Remove(one));
    EXPECT_FALSE(e.Remove(one));
    e.Raise(2);
    EXPECT_EQ(sum, 20);
    e.Clear();
    EXPECT_FALSE(e.HasHandlers());
    e.Raise(1);
    EXPECT_EQ(sum, 20);
}

TEST(Event, RaisingUsesTheHandlersPresentWhenItBegan) {
    Event<> e;
    std::vector<std::string> calls;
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
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added while raising"}));
}

TEST(Event, DestroyedComponentOwnersAreSkipped) {
    Scene scene;
    Handler& h = scene.CreateObject("Tile").AddComponent<Handler>();
    Event<> click;
    click.Add(&h, &Handler::HandleClicked);
    click.Raise();
    EXPECT_EQ(h.calls, 1);
    h.GetObject().Destroy();
    scene.RunFrame();
    EXPECT_FALSE(click.HasHandlers());
    click.Raise();  // must not touch the freed component
}

TEST(Event, AHandlerThatThrowsEndsTheRaiseSoRemovedHandlersAreFreed) {
    Event<> e;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    EventToken keeper = e.Add([held = std::move(held)] {});
    e.Add([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_TRUE(e.Remove(keeper));
    EXPECT_TRUE(watch.expired()) << "a removed handler must let go of what it captured";
    EXPECT_EQ(e.HandlerCount(), 1u);
    EXPECT_THROW(e.Raise(), std::runtime_error) << "the throwing handler still runs";
}

TEST(Event, CopiesStartEmpty) {
    Event<> e;
    e.Add([] {});
    Event<> copy = e;
    EXPECT_FALSE(copy.HasHandlers());
    EXPECT_TRUE(e.HasHandlers());
}

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneAndConvertsBetweenTypes) {
    Scene scene;
    Handler& h = scene.CreateObject("H").AddComponent<Handler>();
    Ref<Handler> ref = h;
    Ref<Component> base = ref;
    EXPECT_EQ(base, ref);
    EXPECT_EQ(base.As<Handler>().Get(), &h);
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
