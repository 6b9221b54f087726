#pragma once

#include "host/core/AppIdentity.h"

namespace app {

// This app's names on the user's system: its data folder, its store files'
// tag and its font variable. Stored data is found by them: never change one.
host::AppIdentity Identity();

}  // namespace app
