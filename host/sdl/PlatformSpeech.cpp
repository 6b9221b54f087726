/*
 * Speaks short texts in Dutch through whichever voice service the build has. The browser build
 * calls two small JavaScript functions, and the other build talks to speech-dispatcher over a
 * connection held by the object. In both, a new text cuts off the one being spoken, and without a
 * usable voice or connection Say does nothing.
 */
#include "host/sdl/PlatformSpeech.h"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <libspeechd.h>
#endif

namespace host::sdl {

namespace {

#ifdef __EMSCRIPTEN__

// clang-format off
EM_JS(int, QuizPageCanSpeak, (), {
    if (!window.speechSynthesis) return 0;
    const voices = speechSynthesis.getVoices();
    for (let i = 0; i < voices.length; ++i)
        if (voices[i].lang && voices[i].lang.toLowerCase().startsWith('nl')) return 1;
    return 0;
});

// Takes the first voice whose language starts with "nl", so both nl-NL and nl-BE will do. The
// cancel comes before speak, which would otherwise queue the text behind the earlier ones.
EM_JS(void, QuizPageSay, (const char* text), {
    if (!window.speechSynthesis) return;
    const voices = speechSynthesis.getVoices();
    let voice = null;
    for (let i = 0; i < voices.length && !voice; ++i)
        if (voices[i].lang && voices[i].lang.toLowerCase().startsWith('nl')) voice = voices[i];
    if (!voice) return;
    speechSynthesis.cancel();
    const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.voice = voice;
    utterance.lang = voice.lang;
    speechSynthesis.speak(utterance);
});
// clang-format on

// Voices load after the page: asked again at every use.
class BrowserSpeech final : public Speech {
public:
    bool Available() const override { return QuizPageCanSpeak() != 0; }
    // Copied into a string because a string_view need not end in a zero byte, which the C side
    // needs.
    void Say(std::string_view text) override { QuizPageSay(std::string(text).c_str()); }
};

#else

// One connection for the app's life; none when the service is missing.
class DispatcherSpeech final : public Speech {
public:
    DispatcherSpeech() {
        char* error = nullptr;
        connection = spd_open2("quiz-app", "main", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
        // The error text is the caller's to free; after a success it is still null, which free
        // accepts.
        free(error);
        if (connection != nullptr) spd_set_language(connection, "nl");
    }
    ~DispatcherSpeech() override {
        if (connection != nullptr) spd_close(connection);
    }
    DispatcherSpeech(const DispatcherSpeech&) = delete;
    DispatcherSpeech& operator=(const DispatcherSpeech&) = delete;

    bool Available() const override { return connection != nullptr; }
    void Say(std::string_view text) override {
        if (connection == nullptr) return;
        spd_cancel(connection);
        spd_say(connection, SPD_TEXT, std::string(text).c_str());
    }

private:
    SPDConnection* connection = nullptr;
};

#endif

}  // namespace

// Each call makes a new object, on the desktop with a connection of its own.
std::unique_ptr<Speech> MakePlatformSpeech() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserSpeech>();
#else
    return std::make_unique<DispatcherSpeech>();
#endif
}

}  // namespace host::sdl
