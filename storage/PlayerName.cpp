/*
 * Keeps the pupil's name in whichever preference store is current at the moment of the call.
 */
#include "storage/PlayerName.h"

#include "host/io/PreferenceStore.h"

namespace storage {

std::string GetPlayerName() {
    return host::PreferenceStore::Current().GetString(PLAYER_NAME_KEY);
}

void SetPlayerName(std::string_view playerName) {
    host::PreferenceStore::Current().SetString(PLAYER_NAME_KEY, playerName);
}

}  // namespace storage
