// `GameManager`: the battle's game manager. Least form: the matched team and the networking room
// version that the battle start report carries. Static; main thread only.
#pragma once

#include <cstdint>
#include <string>

class GameManager {
public:
    // Given by the master: -2 waiting, -1 no place.
    inline static std::int32_t MatchedTeam = -2;
    inline static std::string NetRoomVersion;
};
