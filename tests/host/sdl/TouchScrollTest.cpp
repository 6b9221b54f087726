#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "SdlFixture.h"
#include "host/gui/ScrollRect.h"

namespace {

using host::Vector2;

// A page filling the 200 x 200 screen, 600 units of content, holding an
// article card in the lower half of the screen: a viewport of its own, 100
// units tall, with 200 units of text. Fingers go in as SDL's touch events.
struct TouchScrollTest : SdlFixture {
    host::Object& pageView = Box("Page", nullptr, {0, 0}, {200, 200});
    host::Object& page = scene.CreateObject("PageContent", &pageView);
    host::Object* article = nullptr;

    static void HangFromTop(host::Object& content, float height) {
        host::RectTransform& c = content.Transform();
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        c.SetSizeDelta({0, height});
        c.SetAnchoredPosition({0, 0});
    }

    TouchScrollTest() {
        pageView.AddComponent<host::Image>();
        HangFromTop(page, 600);
        pageView.AddComponent<host::ScrollRect>().content = &page.Transform();
        host::Object& card = Box("Article", &page, {0, 400}, {200, 100});
        card.AddComponent<host::Image>();
        article = &scene.CreateObject("ArticleText", &card);
        HangFromTop(*article, 200);
        card.AddComponent<host::ScrollRect>().content = &article->Transform();
    }

    void Finger(Uint32 type, Vector2 pixel) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = pixel.x / 200;
        e.tfinger.y = pixel.y / 200;
        host->HandleEvent(e);
        host->RunFrame(host::Scene::FIXED_STEP);
    }

    // A finger's drag from `from` straight up by `up` pixels (< 0: down) in
    // steps of 20, as a screen reports it; then the offsets (page, article).
    std::pair<float, float> Drag(Vector2 from, float up) {
        Finger(SDL_FINGERDOWN, from);
        const int steps = int(std::abs(up) / 20);
        for (int i = 1; i <= steps; ++i)
            Finger(SDL_FINGERMOTION, {from.x, from.y - up * float(i) / float(steps)});
        Finger(SDL_FINGERUP, {from.x, from.y - up});
        // To a hundredth of a unit: moves chained through two transforms
        // round a little.
        const auto offset = [](const host::Object& content) {
            return std::round(content.Transform().AnchoredPosition().y * 100) / 100;
        };
        return {offset(page), offset(*article)};
    }
};

TEST_F(TouchScrollTest, AFingerOnAnArticleScrollsItToItsEndAndThenThePage) {
    host->RunFrame(host::Scene::FIXED_STEP);
    using Offsets = std::pair<float, float>;
    // The card spans screen rows 100 to 200 until the page moves.
    EXPECT_EQ(Drag({100, 180}, 60), (Offsets{0, 60}));
    // 100 asked, 40 left in the article: the other 60 scroll the page, in
    // the same drag.
    EXPECT_EQ(Drag({100, 180}, 100), (Offsets{60, 100}));
    // Back down: the article first, as it is under the finger (now on rows
    // 40 to 140).
    EXPECT_EQ(Drag({100, 60}, -40), (Offsets{60, 60}));
    // Beside the card only the page moves, and at its top a drag does nothing.
    EXPECT_EQ(Drag({100, 20}, -100), (Offsets{0, 60}));
}

}  // namespace
