/*
 * Null-tolerant activity check and layer-mask test, both without side effects.
 */
#include "src/gui/widgets/game_object_extensions.h"

#include "platform/engine/game_object.h"

namespace GameObjectExtensions {

bool GetActive(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

bool IsLayerInMask(const engine::GameObject& object, std::int32_t mask) {
    // The modulo keeps the shift below 32, where it is defined: layer 33 tests bit 1.
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(object.layer()) % 32u);
    return (static_cast<std::uint32_t>(mask) & bit) != 0;
}

}  // namespace GameObjectExtensions
