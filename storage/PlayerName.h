#pragma once

#include <string>
#include <string_view>

namespace storage {

// The preference-store key of the pupil's name.
inline constexpr std::string_view PLAYER_NAME_KEY = "PlayerName";

// The stored name, exactly as it was typed; empty text when none is stored.
std::string GetPlayerName();

// Stores the name exactly as given (no trimming; empty text stays empty
// text), replacing the earlier one. The login screen calls this at every edit
// of its name field.
void SetPlayerName(std::string_view playerName);

}  // namespace storage
