// `SpriteGroup`: the sprites under one transform (on active objects) handled as one gun-sight
// element: scale, colour of the first, frame name of a single sprite, root object. A group without
// sprites is inactive and ignores changes; its getters give scale one, white and empty text.
// A plain value held by the battle interface; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/ui/base_sprite.h"

class SpriteGroup {
public:
    // Throws std::invalid_argument for a missing transform.
    explicit SpriteGroup(engine::Transform* parentTransform);

    engine::Vector3 SpriteScale() const;
    void SetSpriteScale(engine::Vector3 scale) { SetScale(scale); }
    void SetScale(engine::Vector3 scale);
    engine::Color SpriteColor() const;
    // Colours the first sprite only.
    void SetSpriteColor(engine::Color color);
    // A group of several sprites ignores it.
    void SetSprite(std::string_view name);
    // Empty for a group of several sprites.
    std::string CurrentSpriteName() const;
    engine::GameObject* GO() const { return m_go.Get(); }
    void SetGO(engine::GameObject* go) { m_go = go; }

    std::vector<engine::Ref<ui::BaseSprite>> sprites;
    bool active = false;
    bool multiSprite = false;

private:
    ui::BaseSprite* First() const { return sprites.empty() ? nullptr : sprites.front().Get(); }

    engine::Ref<engine::GameObject> m_go;
};
