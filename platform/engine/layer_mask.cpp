/*
 * Translates between layer names and numbers through one constant table, where a name's index is
 * its layer number. GetMask builds on NameToLayer and sets one bit for each name it finds.
 */
#include "platform/engine/layer_mask.h"

#include <array>
#include <cstdint>

#include "platform/engine/game_object.h"

namespace engine {

namespace {

// Bot1..Bot9 run consecutively: the bot dispatcher walks them by number.
constexpr std::array<std::string_view, GameObject::kLayerCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Player", "Friend", "Enemy", "Bonus", "Terrain", "ParallelWorld", "TankBumper", "OutOfMap",
    "CritZone", "IgnoreShoot", "Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6",
    "Bot7", "Bot8", "Bot9", "", "", "", "", "",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers are stored as empty text, so an empty request must be turned away before the
    // search.
    if (layerName.empty()) return -1;
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer) {
        if (kNames[static_cast<std::size_t>(layer)] == layerName) return layer;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= GameObject::kLayerCount) return {};
    return kNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::span<const std::string_view> layerNames) {
    std::uint32_t mask = 0;
    for (const std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        // "Player" is 8 and "Enemy" is 10, so together they give 256 + 1024 = 1280. The -1 of an
        // unknown name must not reach the shift, and the unsigned 1 keeps bit 31 well defined.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
