// The floor for the browser build's first screen: bare SDL2 and SDL_ttf with
// the app's two fonts, built by the same emscripten, drawing one screen like
// the login screen (bars, a card, a field, a button, four texts) with SDL's
// software renderer on a canvas in device pixels, then marking the page's
// timeline ("floor-first-frame"). bench/web/firstscreen.py compares the app's
// first screen with it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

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
    emscripten_exit_with_live_runtime();
}
