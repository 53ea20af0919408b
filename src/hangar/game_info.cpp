/*
 * Picks the name by the VIP flag, or returns an empty optional.
 */
#include "src/hangar/game_info.h"

std::optional<std::string> GameInfo::GetHangarSceneGameObjectName(Interface game, bool vip) {
    if (game != Interface::Zundrak) return std::nullopt;
    return vip ? "Hangar_Zundrak_Premium" : "Hangar_Zundrak_Standart";
}
