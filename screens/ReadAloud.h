#pragma once

#include <string>

#include "host/scene/Scene.h"

namespace screens {

// What follows an answer: announced to a screen reader, and read aloud when
// the pupil asked for that ("Voorlezen: aan") and the platform can.
void TellJudgement(host::Scene& scene, const std::string& text);
// Reads `text` aloud when reading aloud is on and possible; false if not.
bool ReadAloud(host::Scene& scene, const std::string& text);
// Whether the speaker button shows: reading aloud on, and a voice there.
bool CanReadAloud(host::Scene& scene);

}  // namespace screens
