// A name from outside (another player's nickname, a clan's or a network user's name) made safe to
// show in a label that reads colour codes, alone or inside a localized text: valid UTF-8 and no
// colour codes, so the name cannot style what it is shown in. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

std::string ShownName(std::string_view outside);
