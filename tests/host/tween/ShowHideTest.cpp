/*
 * Drives a show/hide component through scale tweens and checks the order in which its nested calls
 * run. Showing, hiding, enabling and disabling call one another through SetActive and the
 * completion of a tween, and each step leaves a note in a journal that the tests compare.
 */
#include <gtest/gtest.h>

#include "host/scene/Scene.h"
#include "host/tween/Tweens.h"

using namespace host;

namespace {

// A small show/hide controller in scale mode, built the way the UI toolkit's
// visibility controller is, to check that the engine carries its nested
// calls: a show completes a running hide, whose completion deactivates the
// object inside the show; the show then activates it again, and the enable
// step shows once more (nested) before the outer show goes on.
class Visibility : public Component {
    HOST_COMPONENT(Visibility)
public:
    bool visible = false;
    bool appearOnEnable = true;
    float tweenDuration = 0.2f;
    Tween tweener;
    // Borrowed from the test; while it is null nothing is recorded.
    std::vector<std::string>* journal = nullptr;

    void SetVisible(bool beVisible, bool immediate) {
        if (immediate) {
            GetObject().SetActive(beVisible);
        } else if (!visible && beVisible) {
            Appear();
        } else if (visible && !beVisible) {
            Disappear();
        }
        // Written last, because the calls above can run OnEnable or OnDisable, which change the
        // flag themselves.
        visible = beVisible;
    }

protected:
    void OnEnable() override {
        Component::OnEnable();
        if (appearOnEnable) Appear();
        Note("enabled");
    }
    void OnDisable() override {
        Component::OnDisable();
        // Lets the next animated show pass the !visible check in SetVisible, even when something
        // else deactivated the object.
        visible = false;
        Note("disabled");
    }

private:
    void Note(const std::string& s) {
        if (journal != nullptr) journal->push_back(s);
    }
    void Appear() {
        // Finishes a running hide at once, and its completion deactivates the object. The active
        // check must therefore come after this line.
        tweener.Complete();
        // Runs OnEnable, which calls Appear again. The nested call finds the object active and
        // goes on; then this outer call continues, hence a second "appearing".
        if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
        visible = true;
        Note("appearing");
        tweener = TweenScale(Transform(), {1, 1, 1}, tweenDuration);
    }
    void Disappear() {
        tweener.Complete();
        visible = false;
        Note("disappearing");
        tweener = TweenScale(Transform(), {0, 0, 0}, tweenDuration);
        tweener.OnComplete([this] { GetObject().SetActive(false); });
    }
};

}  // namespace

TEST(ShowHide, ShowDuringAHideCompletesTheHideIntoADisableAndShowsAgain) {
    std::vector<std::string> j;
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    // Deactivated before the component is added, so that its first enabling happens inside
    // SetVisible, with the journal already connected.
    panel.SetActive(false);
    Visibility& v = panel.AddComponent<Visibility>();
    v.journal = &j;

    v.SetVisible(true, false);
    EXPECT_EQ(j, (std::vector<std::string>{"appearing", "enabled", "appearing"}))
        << "activation inside the show runs the enable step's show nested";
    scene.RunFor(0.2);
    EXPECT_EQ(panel.Transform().LocalScale(), (Vector3{1, 1, 1}));

    j.clear();
    v.SetVisible(false, false);
    scene.RunFrames(3);
    EXPECT_TRUE(panel.ActiveSelf()) << "still disappearing";
    EXPECT_FALSE(v.visible);

    v.SetVisible(true, false);
    // The first entry comes from the hide. Completing it gives "disabled", reactivation gives the
    // nested "appearing" and "enabled", and the outer show adds the last one.
    EXPECT_EQ(j, (std::vector<std::string>{"disappearing", "disabled", "appearing", "enabled",
                                           "appearing"}));
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_TRUE(v.visible);
    // The new tween has not had a frame yet, so the scale is still where the completed hide put
    // it.
    EXPECT_EQ(panel.Transform().LocalScale(), (Vector3{0, 0, 0})) << "the hide was completed";
    scene.RunFor(0.2);
    EXPECT_EQ(panel.Transform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(panel.ActiveSelf()) << "the completed hide does not strike again";
}

TEST(ShowHide, HideRunsToItsEndAndDeactivatesInTheTweenStep) {
    Scene scene;
    Object& panel = scene.CreateObject("Panel");
    Visibility& v = panel.AddComponent<Visibility>();
    scene.RunFor(0.2);
    v.SetVisible(false, false);
    // The hide takes 0.2 s, which is 12 frames: after 11 the object is still active, and the next
    // one ends it.
    scene.RunFrames(11);
    EXPECT_TRUE(panel.ActiveSelf());
    scene.RunFrame();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(TweenManager::Of(scene).RunningCount(), 0u);
}
