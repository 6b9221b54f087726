#pragma once

#include <memory>

#include "host/io/Speech.h"

namespace host::sdl {

// The platform's voice: the Web Speech API in the browser (with a Dutch
// voice), speech-dispatcher on the desktop; one that is never Available
// when neither is there.
std::unique_ptr<Speech> MakePlatformSpeech();

}  // namespace host::sdl
