// Drawn boxes for the container tests: a centred sliced sprite of a given size at a local position,
// so bounds are easy to read off.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"

namespace kr_test {

inline ui::SlicedSprite* Box(const std::string& name, engine::Transform* parent, float x, float y, float width,
                             float height) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition({x, y, 0.0f});
    auto* sprite = object->AddComponent<ui::SlicedSprite>();
    sprite->SetDimensions({width, height});
    return sprite;
}

// The scene's toolkit camera at the origin (bottom edge at -320), installed while the scene lives.
struct GuiCameraScene : GameStateLookup {
    GuiCameraScene() : camera(engine::GameObject::Create("camera")->AddComponent<ui::UICamera>()) {
        UpwardLink<GameStateLookup>::Install(this);
    }
    ~GuiCameraScene() override { UpwardLink<GameStateLookup>::Install(nullptr); }
    ui::UICamera* SpriteGuiCamera() const override { return camera; }

    ui::UICamera* camera;
};

}  // namespace kr_test
