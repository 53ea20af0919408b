/*
 * Both tests come down to one integer comparison; the object overload reads the object's layer
 * number and passes it to the other.
 */
#include "src/core/layer.h"

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"

namespace Kroval::Constants {

bool Layer::IsEqual(int layer, std::string_view nameLayer) { return layer == engine::LayerMask::NameToLayer(nameLayer); }

bool Layer::IsEqual(const engine::GameObject& obj, std::string_view nameLayer) {
    return IsEqual(obj.layer(), nameLayer);
}

}  // namespace Kroval::Constants
