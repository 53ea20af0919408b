// `GameManager`: the battle's game manager: the matched team and the networking room
// version that the battle start report carries. One per battle, ending with it; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"

class GameManager : public engine::Behaviour {
public:
    // The live one, or null.
    static GameManager* Instance();

    // Given by the master: -2 waiting, -1 no place.
    std::int32_t MatchedTeam = -2;
    std::string NetRoomVersion;

    void Awake() override;
    void OnDestroy() override;
};
