// `GameManager`: the battle's game manager: the matched team and the networking room
// version that the battle start report carries. One per battle, ending with it; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"

class GameManager : public engine::Behaviour {
public:
    // Gold price of the battle's first prolongation.
    static constexpr std::int32_t PROLONG_START_PRICE = 4;

    // The live one, or null.
    static GameManager* Instance();

    // Given by the master: -2 waiting, -1 no place.
    std::int32_t MatchedTeam = -2;
    std::string NetRoomVersion;
    // Network clock seconds at which this client joined the room.
    double MyJoinRoomTime = 0.0;

    void Awake() override;
    void OnDestroy() override;
};
