// The twelve can sprites of the title gauges: the empty can of the scene is can 0, and cans 1 to 11
// are its copies ("Can_01" to "Can_11") under the same parent. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace ui {
class BaseSprite;
}  // namespace ui

namespace FuelCanRow {

constexpr int kCans = 12;
constexpr std::size_t kCommonCans = 10;

// The cans in order; empty when `firstCan` has no sprite.
std::vector<engine::Ref<ui::BaseSprite>> Make(engine::GameObject& firstCan);
// The last two cans, which only VIP or vehicle 6 can fill.
std::vector<ui::BaseSprite*> Extra(const std::vector<engine::Ref<ui::BaseSprite>>& cans);

}  // namespace FuelCanRow
