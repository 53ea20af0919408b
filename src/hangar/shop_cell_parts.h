// What the vehicle and bodykit cells do alike: take the name "<prefix>_<id>" and their place in the
// strip, and draw the description, lock state, unlocking level and VIP mark of their record.
#pragma once

#include <any>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"

class ActivatedUpDownButton;
class EntityData;
class ShopItemCell;
namespace engine {
class GameObject;
}

namespace ShopCellParts {

// Parameter 1, when it is a strip, becomes the cell's strip.
void NameAndPlace(ShopItemCell& cell, const std::vector<std::any>& parameters);
void DrawCommon(const EntityData& data, ActivatedUpDownButton* lockScript,
                ui::TextMesh* lblLockedUntilLevel, engine::GameObject* icoVipObject,
                const std::vector<engine::Ref<ui::TextMesh>>& descriptionLabels);

}  // namespace ShopCellParts
