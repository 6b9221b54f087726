/*
 * Runs one quick pass over a button tap, label wrapping and a group fade.
 */
#include "GuiFixture.h"
#include "host/gui/GuiTweens.h"

using namespace host;

TEST_F(GuiFixture, SmokeButtonClickLabelWrapAndFade) {
    Button& button = ButtonBox("Button", nullptr, {10, 10}, {100, 40});
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    Tap({50, 30});
    EXPECT_EQ(clicks, 1);

    Object& labelObject = Box("Label", nullptr, {0, 100}, {40, 100});
    Label& label = labelObject.AddComponent<Label>();
    label.SetFontSize(10);
    // At 5 units a character two words need 45, more than the 40 available, so each word takes a
    // line: 3 x 12.5 = 37.5.
    label.SetText("aaaa bbbb cccc");
    EXPECT_EQ(label.CurrentLayout().lines.size(), 3u);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 37.5f);

    CanvasGroup& group = labelObject.AddComponent<CanvasGroup>();
    TweenFade(group, 0, 0.2f);
    scene.RunFor(0.2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_GT(renderer->FrameCount(), 0u);
}
