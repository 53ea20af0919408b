// `GameManager`: the battle's game manager: the matched team, the time this client joined the room,
// the networking room version and the way back to the hangar. One per battle, ending with it; main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"

class GameManager : public engine::Behaviour {
public:
    // Gold price of the battle's first prolongation.
    static constexpr std::int32_t PROLONG_START_PRICE = 4;
    static constexpr const char* ROOM_VERSION = "v9.6";
    static constexpr const char* LOADING_SCENE_NAME = "LoadingScene";

    // The networking service's application id of each title, by `Interface` value.
    static const std::array<const char*, 11> netAppIds;

    // The live one, or null.
    static GameManager* Instance();
    // Connects to the networking service as the player (offline: makes the offline room); nothing
    // when already connected. Needs no manager, so the hangar calls it too.
    static void ConnectToNet();
    // "v9.6", the region's postfix, and "m" on a mobile platform when mobile players play apart:
    // clients with different versions never see each other's rooms.
    static std::string NetRoomVersion();
    // Leaves the battle for the hangar of the player's VIP state.
    static void ReturnToHangar();

    // Given by the master: -2 waiting, -1 no place.
    std::int32_t MatchedTeam = -2;
    // Network clock seconds at which this client joined the room.
    double MyJoinRoomTime = 0.0;

    void Awake() override;
    void OnDestroy() override;
};
