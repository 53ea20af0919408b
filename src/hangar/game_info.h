// `GameInfo`: the name of the hangar scene's root object, for the titles that name it. Stateless.
#pragma once

#include <optional>
#include <string>

#include "src/data/game.h"

class GameInfo {
public:
    // "Hangar_Zundrak_Premium" or "Hangar_Zundrak_Standart" for Zundrak; none for the other titles.
    static std::optional<std::string> GetHangarSceneGameObjectName(Interface game, bool vip);
};
