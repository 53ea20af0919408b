// A small interface scene for the toolkit tests: a running engine, a 960 x 640 screen seen by a
// toolkit camera of the same native size (one world unit per pixel, the screen's centre at the
// world origin), the interface manager, and helpers for buttons and frames with injected touches.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/runtime.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"

namespace ui {

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Screen::SetResolution(960, 640, true);
        cameraObject = engine::GameObject::Create("SpriteCamera");
        camera = cameraObject->AddComponent<UICamera>();
        engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    }
    void TearDown() override { engine::Input::Reset(); }

    // A button centred at the screen point (x, y) with its hit box of w x h at depth z.
    UIItem* Button(const std::string& name, float x, float y, float w, float h, float z = 0.0f,
                   engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent((parent != nullptr ? parent : cameraObject)->transform(), false);
        object->transform()->SetPosition(camera->ScreenToWorldPoint({x, y, z}));
        HitBox* box = object->AddComponent<HitBox>();
        box->size = {w, h, 0.0f};
        return object->AddComponent<UIItem>();
    }

    void Frame() { runtime.RunFrame(0.02f); }
    void Touch(int finger, engine::Vector2 p) { engine::Input::InjectTouchBegin(finger, p); Frame(); }
    void Move(int finger, engine::Vector2 p) { engine::Input::InjectTouchMove(finger, p); Frame(); }
    void Lift(int finger) { engine::Input::InjectTouchEnd(finger); Frame(); }
    void Tap(engine::Vector2 p) { Touch(0, p); Lift(0); }

    engine::Runtime runtime;
    engine::GameObject* cameraObject = nullptr;
    UICamera* camera = nullptr;
};

// Records the notices of items as "name:Down", "name:Click" and so on.
class NoticeLog {
public:
    void Watch(UIItem* item) {
        const std::string name = item->gameObject()->name();
        item->OnDown.Add([this, name] { lines.push_back(name + ":Down"); });
        item->OnUp.Add([this, name] { lines.push_back(name + ":Up"); });
        item->OnClick.Add([this, name] { lines.push_back(name + ":Click"); });
        item->OnRelease.Add([this, name] { lines.push_back(name + ":Release"); });
        item->OnHoverOver.Add([this, name] { lines.push_back(name + ":Over"); });
        item->OnHoverOut.Add([this, name] { lines.push_back(name + ":Out"); });
    }
    std::vector<std::string> lines;
};

}  // namespace ui
