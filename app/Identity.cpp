/*
 * Supplies the fixed names under which the host layer files this app's data.
 */
#include "app/Identity.h"

namespace app {

host::AppIdentity Identity() {
    host::AppIdentity identity;
    identity.dataFolder = "quiz-app";
    identity.preferenceFile = "quiz-preferences";
    identity.fontVariable = "QUIZ_FONT";
    return identity;
}

}  // namespace app
