// The texts of the popups that send the player to the store: the prompt with its four parameters
// (the text's colour markup, the game name's colour markup, the game's name, the text's colour
// markup again) and the game's name itself. Stateless; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/color.h"

namespace StorePrompt {

// The running title's name, as the player knows the game.
std::string DisplayName();
// The localized `key` with the colours and the game's name.
std::string Text(std::string_view key, engine::Color textColor, engine::Color gameNameColor);

}  // namespace StorePrompt
