#include "GuiFixture.h"
#include "host/gui/RectMask.h"
#include "host/gui/ScrollRect.h"

using namespace host;

// A 100 x 100 viewport at (0, 100) holding a 100 x 300 content column
// hanging from the viewport's top, with a button in its first 50 units.
struct ScrollFixture : GuiFixture {
    Object& viewport = Box("Viewport", nullptr, {0, 100}, {100, 100});
    Object& content = scene.CreateObject("Content", &viewport);
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    ScrollFixture() {
        viewport.AddComponent<Image>();
        RectTransform& c = content.Transform();
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetSizeDelta({0, 300});
        c.SetAnchoredPosition({0, 0});
        button = &ButtonBox("Item", &content, {0, 250}, {100, 50});
        button->OnClick.Add([this] { ++clicks; });
        scroll = &viewport.AddComponent<ScrollRect>();
        scroll->content = &c;
    }

    float Offset() const { return content.Transform().AnchoredPosition().y; }

    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        scene.Input().PointerDown(from * 2);
        scene.RunFrame();
        for (int i = 1; i <= steps; ++i) {
            scene.Input().PointerMove(Vector2::Lerp(from, to, float(i) / float(steps)) * 2);
            scene.RunFrame();
        }
        scene.Input().PointerUp(to * 2);
        scene.RunFrame();
    }
};

TEST_F(ScrollFixture, DragMovesTheContentWithinItsEdges) {
    EXPECT_NE(viewport.GetComponent<RectMask>(), nullptr) << "the viewport clips";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Drag({50, 150}, {50, 180});
    EXPECT_FLOAT_EQ(Offset(), 30);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1 - 30.0f / 200);
    Drag({50, 110}, {50, 190}, 2);
    Drag({50, 110}, {50, 190}, 2);
    Drag({50, 110}, {50, 190}, 2);
    EXPECT_FLOAT_EQ(Offset(), 200) << "clamped at the bottom of the content";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    Drag({50, 190}, {50, 110}, 2);
    Drag({50, 190}, {50, 110}, 2);
    Drag({50, 190}, {50, 110}, 2);
    EXPECT_FLOAT_EQ(Offset(), 0) << "clamped at the top";
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().x, 0) << "not scrolled sideways";
}

TEST_F(ScrollFixture, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    Drag({50, 180}, {50, 195});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Offset(), 15);
    EXPECT_FALSE(button->IsPressed());
    // A move below the threshold (10 pixels, 5 units) is still a tap.
    Drag({50, 180}, {50, 182}, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Offset(), 15);
}

TEST_F(ScrollFixture, WheelScrollsByTheSensitivityAndClamps) {
    scroll->scrollSensitivity = 40;
    scene.Input().PointerMove({100, 300});
    scene.Input().Wheel({0, -1});
    scene.RunFrame();
    EXPECT_FLOAT_EQ(Offset(), 40);
    scene.Input().Wheel({0, 2});
    scene.RunFrame();
    EXPECT_FLOAT_EQ(Offset(), 0);
    scene.Input().Wheel({0, -10});
    scene.RunFrame();
    EXPECT_FLOAT_EQ(Offset(), 200);
}

TEST_F(ScrollFixture, NormalizedPositionAndShortContent) {
    std::vector<float> seen;
    scroll->OnValueChanged.Add([&](Vector2 p) { seen.push_back(p.y); });
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Offset(), 150);
    EXPECT_EQ(seen, (std::vector<float>{0.25f}));
    // Shrunk below the viewport, the content goes back to its pivot's side (top).
    content.Transform().SetSizeDelta({0, 60});
    scene.RunFrame();
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollFixture, ClipsDrawingAndThePointerToTheViewport) {
    // The item sits in the top 50 units of the content; scrolled by 60 it
    // is above the viewport.
    scroll->SetVerticalNormalizedPosition(1 - 60.0f / 200);
    scene.RunFrame();
    const DrawList list = Gui().BuildDrawList();
    // The viewport's image, then the clip around the content.
    ASSERT_GE(list.commands.size(), 4u);
    const auto& push = std::get<PushClipCommand>(list.commands[1]);
    EXPECT_EQ(push.rect, (Rect{0, 400, 200, 200}));
    EXPECT_FALSE(std::get<PopClipCommand>(list.commands.back()).restore.has_value());
    // The item now spans canvas y 210 to 260: a tap there lands on nothing.
    Tap({50, 230});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Gui().Raycast({100, 460}), nullptr);
    viewport.GetComponent<RectMask>()->SetEnabled(false);
    ASSERT_NE(Gui().Raycast({100, 460}), nullptr);
    EXPECT_EQ(Gui().Raycast({100, 460})->Name(), "Item") << "only the mask stopped it";
}

// A page (a 100 x 200 viewport at the canvas origin, 400 units of content)
// holding an article card: a 100 x 100 viewport of its own, 250 units up the
// page's content, with 200 units of text.
struct NestedScrollFixture : GuiFixture {
    Object& pageView = Box("Page", nullptr, {0, 0}, {100, 200});
    Object& page = scene.CreateObject("PageContent", &pageView);
    ScrollRect& pageScroll = pageView.AddComponent<ScrollRect>();
    Object* articleView = nullptr;
    Object* article = nullptr;

    static void HangFromTop(Object& content, float height) {
        RectTransform& c = content.Transform();
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetSizeDelta({0, height});
        c.SetAnchoredPosition({0, 0});
    }

    NestedScrollFixture() {
        pageView.AddComponent<Image>();
        HangFromTop(page, 400);
        pageScroll.content = &page.Transform();
        articleView = &Box("Article", &page, {0, 250}, {100, 100});
        articleView->AddComponent<Image>();
        article = &scene.CreateObject("ArticleText", articleView);
        HangFromTop(*article, 200);
        ScrollRect& articleScroll = articleView->AddComponent<ScrollRect>();
        articleScroll.content = &article->Transform();
    }

    // Offsets (page, article) after one wheel event at a canvas point.
    std::pair<float, float> Wheel(Vector2 at, float notches) {
        scene.Input().PointerMove(at * 2);
        scene.Input().Wheel({0, notches});
        scene.RunFrame();
        return {page.Transform().AnchoredPosition().y, article->Transform().AnchoredPosition().y};
    }
};

TEST_F(NestedScrollFixture, WheelOverAnArticleScrollsItToItsEndAndThenThePage) {
    const Vector2 overArticle{50, 140};  // on the card from the first notch to the last
    using Offsets = std::pair<float, float>;
    EXPECT_EQ(Wheel(overArticle, -1), (Offsets{0, 40}));
    // 80 asked, 60 left in the article: the other 20 scroll the page.
    EXPECT_EQ(Wheel(overArticle, -2), (Offsets{20, 100}));
    EXPECT_EQ(Wheel(overArticle, -1), (Offsets{60, 100}));
    // Back up: the article first, as it is under the pointer.
    EXPECT_EQ(Wheel(overArticle, 1), (Offsets{60, 60}));
    // Beside the card only the page moves; at its top the wheel does nothing.
    EXPECT_EQ(Wheel({50, 40}, 5), (Offsets{0, 60}));
}
