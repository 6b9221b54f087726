/*
 * Keeps each setting as a text in the current preference store and nothing in memory, so a getter
 * asks the store again on each call. The on/off settings share one pair of helpers, and each
 * getter decides what a missing or unknown text means. The text size is matched against a fixed
 * list.
 */
#include "screens/Settings.h"

#include <algorithm>

#include "host/io/PreferenceStore.h"

namespace screens {

namespace {

constexpr const char* ON = "aan";
constexpr const char* OFF = "uit";

// A missing key and a text other than these two both give none, so the caller chooses the default:
// on for AutoContinue, off for ReadAloud, while DarkTheme passes the none on.
std::optional<bool> ReadOnOff(const char* key) {
    const host::PreferenceStore& store = host::PreferenceStore::Current();
    if (!store.HasKey(key)) return std::nullopt;
    const std::string value = store.GetString(key);
    if (value == ON) return true;
    if (value == OFF) return false;
    return std::nullopt;
}

void WriteOnOff(const char* key, bool on) {
    host::PreferenceStore::Current().SetString(key, on ? ON : OFF);
}

}  // namespace

int Settings::TextSizePercent() {
    const std::string value = host::PreferenceStore::Current().GetString(TEXT_SIZE_KEY);
    for (const int size : TEXT_SIZES)
        if (value == std::to_string(size)) return size;
    return TEXT_SIZES.front();
}

int Settings::NextTextSize(int percent) {
    const auto at = std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), percent);
    // 150 gives 200; 200, the last, and a size outside the list such as 130 both give 100.
    if (at == TEXT_SIZES.end() || at + 1 == TEXT_SIZES.end()) return TEXT_SIZES.front();
    return *(at + 1);
}

void Settings::SetTextSizePercent(int percent) {
    host::PreferenceStore::Current().SetString(TEXT_SIZE_KEY, std::to_string(percent));
}

bool Settings::AutoContinue() {
    return ReadOnOff(AUTO_CONTINUE_KEY).value_or(true);
}

void Settings::SetAutoContinue(bool on) {
    WriteOnOff(AUTO_CONTINUE_KEY, on);
}

bool Settings::ReadAloud() {
    return ReadOnOff(READ_ALOUD_KEY).value_or(false);
}

void Settings::SetReadAloud(bool on) {
    WriteOnOff(READ_ALOUD_KEY, on);
}

std::optional<bool> Settings::DarkTheme() {
    return ReadOnOff(DARK_THEME_KEY);
}

void Settings::SetDarkTheme(bool on) {
    WriteOnOff(DARK_THEME_KEY, on);
}

std::string Settings::TextSizeLabel(int percent) {
    return "Tekstgrootte: " + std::to_string(percent) + "%";
}

std::string Settings::OnOffLabel(const char* name, bool on) {
    return std::string(name) + ": " + (on ? ON : OFF);
}

}  // namespace screens
