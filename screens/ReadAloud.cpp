/*
 * Speaks and announces texts for the pupil: speech passes one gate, the setting and a voice of the
 * platform together, while TellJudgement's announcement is made regardless of both.
 */
#include "screens/ReadAloud.h"

#include "host/gui/GuiSystem.h"
#include "screens/Settings.h"

namespace screens {

bool CanReadAloud(host::Scene& scene) {
    return Settings::ReadAloud() && host::GuiSystem::Of(scene).GetSpeech() != nullptr;
}

bool ReadAloud(host::Scene& scene, const std::string& text) {
    if (!CanReadAloud(scene)) return false;
    host::GuiSystem::Of(scene).GetSpeech()->Say(text);
    return true;
}

void TellJudgement(host::Scene& scene, const std::string& text) {
    host::GuiSystem::Of(scene).Announce(text);
    ReadAloud(scene, text);
}

}  // namespace screens
