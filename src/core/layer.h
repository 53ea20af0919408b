// The names of the object layers the battle tests against, and the tests themselves. The numbers
// belong to the engine's layer table and are looked up by name on every call. Static; main thread.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace Kroval::Constants {

class Layer {
public:
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view FRIEND = "Friend";
    static constexpr std::string_view ENEMY = "Enemy";
    static constexpr std::string_view BONUS = "Bonus";
    static constexpr std::string_view TERRAIN = "Terrain";
    static constexpr std::string_view WATER = "Water";
    static constexpr std::string_view PARALLEL_WORLD = "ParallelWorld";
    static constexpr std::string_view TANK_BUMPER = "TankBumper";
    static constexpr std::string_view OUT_OF_MAP = "OutOfMap";
    static constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
    static constexpr std::string_view CRIT_ZONE = "CritZone";
    static constexpr std::string_view IGNORE_SHOOT = "IgnoreShoot";

    // A name that names no layer gives -1, which no layer equals.
    static bool IsEqual(int layer, std::string_view nameLayer);
    static bool IsEqual(const engine::GameObject& obj, std::string_view nameLayer);
};

}  // namespace Kroval::Constants
