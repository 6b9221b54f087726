// The floor for the browser build: bare SDL2 and SDL_ttf with the app's two
// fonts, built by the same emscripten, drawing with SDL's software renderer
// on a canvas in device pixels.
// - First screen: one screen like the login screen (bars, a card, a field, a
//   button, four texts), then a mark on the page's timeline
//   ("floor-first-frame"); bench/web/firstscreen.py compares the app's first
//   screen with it.
// - With ?slide: then slides like the app's from one question to the next
//   (a card with a question and four options going out to the left while the
//   next comes in from the right, 0.2 s, easing in), one every 0.6 s, every
//   frame drawn whole as a plain SDL program would, its texts rasterised
//   before the slide starts; bench/web/frames.py times its frames against
//   the app's.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Text(SDL_Renderer* renderer, TTF_Font* font, const char* text, SDL_Color color, int centreX,
          int top) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, color);
    if (surface == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect box{centreX - surface->w / 2, top, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &box);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

void Fill(SDL_Renderer* renderer, SDL_Color color, int x, int y, int w, int h) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    const SDL_Rect box{x, y, w, h};
    SDL_RenderFillRect(renderer, &box);
}

// A text rasterised once, drawn every frame.
struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

Label MakeLabel(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color color,
                int wrap) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap);
    Label label;
    if (surface == nullptr) return label;
    label.texture = SDL_CreateTextureFromSurface(renderer, surface);
    label.w = surface->w;
    label.h = surface->h;
    SDL_FreeSurface(surface);
    return label;
}

void Draw(SDL_Renderer* renderer, const Label& label, int x, int y) {
    const SDL_Rect box{x, y, label.w, label.h};
    SDL_RenderCopy(renderer, label.texture, nullptr, &box);
}

// One question card: its question and four options, with the question's
// number above it.
struct Card {
    Label number, question;
    Label options[4];
};

struct Slide {
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    double scale = 1;
    Label title, footer;
    Card cards[2];
    int shown = 0;        // the card at rest
    double started = -1;  // when the running slide started (ms), < 0: none
    double next = 0;      // when the next slide starts
    int slidesLeft = 0;

    int At(double units) const { return int(std::lround(units * scale)); }

    void DrawCard(const Card& card, int x) const {
        const auto fill = [this](SDL_Color c, int fx, int fy, int fw, int fh) {
            Fill(renderer, c, fx, fy, fw, fh);
        };
        fill({255, 255, 255, 255}, x + At(24), At(120), width - At(48), At(760));
        Draw(renderer, card.number, x + At(48), At(140));
        Draw(renderer, card.question, x + At(48), At(190));
        for (int i = 0; i < 4; ++i) {
            const int top = At(400 + i * 110);
            fill({233, 238, 246, 255}, x + At(48), top, width - At(96), At(90));
            Draw(renderer, card.options[i], x + At(72), top + At(28));
        }
    }

    void Frame(double now) {
        if (started < 0 && slidesLeft > 0 && now >= next) {
            started = now;
            --slidesLeft;
            EM_ASM(performance.mark('floor-slide'));
        }
        double t = started < 0 ? 0 : std::min(1.0, (now - started) / 200.0);
        // Easing in, as the app's sine curve does.
        const double eased = 1 - std::cos(t * M_PI / 2);
        Fill(renderer, {243, 245, 249, 255}, 0, 0, width, height);
        if (started >= 0) {
            DrawCard(cards[shown], int(std::lround(-2.0 * width * eased)));
            DrawCard(cards[1 - shown], int(std::lround(5.0 * width * (1 - eased))));
        } else {
            DrawCard(cards[shown], 0);
        }
        Fill(renderer, {27, 41, 69, 255}, 0, 0, width, At(92));
        Draw(renderer, title, (width - title.w) / 2, At(26));
        Fill(renderer, {255, 255, 255, 255}, 0, height - At(96), width, At(96));
        Draw(renderer, footer, (width - footer.w) / 2, height - At(70));
        SDL_RenderPresent(renderer);
        if (started >= 0 && t >= 1) {
            shown = 1 - shown;
            started = -1;
            next = now + 600;
            if (slidesLeft == 0) {
                EM_ASM(performance.mark('floor-slides-done'));
                emscripten_cancel_main_loop();
            }
        }
    }
};

Slide slide;

void SlideFrame() {
    slide.Frame(emscripten_get_now());
}

}  // namespace

int main() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, int(std::lround(cssWidth * ratio)));
    const int height = std::max(1, int(std::lround(cssHeight * ratio)));
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    const double scale = width / 540.0;
    const int unit = std::max(1, int(std::lround(scale)));
    TTF_Font* regular = TTF_OpenFont("/fonts/DejaVuSans.ttf", int(std::lround(22 * scale)));
    TTF_Font* bold = TTF_OpenFont("/fonts/DejaVuSans-Bold.ttf", int(std::lround(34 * scale)));
    if (window == nullptr || renderer == nullptr || regular == nullptr || bold == nullptr) return 1;

    const auto at = [scale](double units) { return int(std::lround(units * scale)); };
    Fill(renderer, {243, 245, 249, 255}, 0, 0, width, height);
    Fill(renderer, {27, 41, 69, 255}, 0, 0, width, at(92));
    Fill(renderer, {255, 255, 255, 255}, at(24), at(212), width - at(48), at(470));
    Fill(renderer, {249, 250, 252, 255}, at(48), at(412), width - at(96), at(72));
    Fill(renderer, {22, 101, 192, 255}, at(64), at(480), width - at(128), 3 * unit);
    Fill(renderer, {22, 101, 192, 255}, at(48), at(532), width - at(96), at(68));
    Text(renderer, bold, "Welkom", {255, 255, 255, 255}, width / 2, at(26));
    Text(renderer, bold, "Welkom!", {27, 31, 45, 255}, width / 2, at(256));
    Text(renderer, regular, "Oefen voor je toetsen. Hoe heet je?", {95, 105, 125, 255}, width / 2,
         at(338));
    Text(renderer, regular, "Typ hier je naam", {95, 105, 125, 255}, width / 2, at(434));
    Text(renderer, bold, "Start", {255, 255, 255, 255}, width / 2, at(548));
    SDL_RenderPresent(renderer);
    EM_ASM(performance.mark('floor-first-frame'));
    // clang-format off
    const int slides = EM_ASM_INT({
        const n = new URLSearchParams(location.search).get('slide');
        return n == null ? 0 : Math.max(1, Number(n) || 5);
    });
    // clang-format on
    if (slides > 0) {
        slide.renderer = renderer;
        slide.width = width;
        slide.height = height;
        slide.scale = scale;
        const SDL_Color ink{27, 31, 45, 255}, muted{95, 105, 125, 255};
        slide.title = MakeLabel(renderer, bold, "Oefenen", {255, 255, 255, 255}, 0);
        slide.footer = MakeLabel(renderer, regular, "Thema's      Resultaten", muted, 0);
        const char* questions[2] = {
            "Welke breuk is gelijk aan drie zesde? Kies het goede antwoord.",
            "Hoeveel is een half plus een kwart? Schrijf het als breuk."};
        const char* options[2][4] = {{"een half", "twee derde", "drie kwart", "een zesde"},
                                     {"drie kwart", "twee zesde", "een kwart", "vijf achtste"}};
        for (int c = 0; c < 2; ++c) {
            Card& card = slide.cards[c];
            card.number =
                MakeLabel(renderer, regular, c == 0 ? "vraag 1 van 7" : "vraag 2 van 7", muted, 0);
            card.question = MakeLabel(renderer, bold, questions[c], ink, width - slide.At(96));
            for (int i = 0; i < 4; ++i)
                card.options[i] = MakeLabel(renderer, regular, options[c][i], ink, 0);
        }
        slide.slidesLeft = slides;
        slide.next = emscripten_get_now() + 300;
        emscripten_set_main_loop(SlideFrame, 0, false);
        return 0;
    }
    emscripten_exit_with_live_runtime();
}
