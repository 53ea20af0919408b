// A battle interface for the touch-control tests: the project's input configuration loaded into
// a fresh input package, stored preferences, and an interface root whose camera sees the 960 x 640
// screen one world unit per pixel, the screen's centre at the world origin (the touch toolkit's
// camera and manager too). Touches are injected
// in screen pixels; the touch controller's elements are read by name after the package's update.
// One per test, on the test's thread.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/prefs.h"
#include "platform/engine/screen.h"
#include "platform/input/custom_controller.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/core/input.h"
#include "src/hud/shell/battle_gui.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {

// The project's input configuration, as the client loads it, in a fresh input package, and the
// touch controller's elements read by name after the package's update.
class TouchInput {
public:
    TouchInput() {
        std::ifstream file(std::string(KR_SOURCE_DIR) + "/content/input/input.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        EXPECT_TRUE(input::LoadConfiguration(manager, text.str(), error)) << error;
    }

    input::CustomController& Controller() { return *Kroval::Input::TouchController(); }
    float Axis(std::string_view name) {
        manager.EnsureUpdated();
        return Controller().GetAxis(Controller().FindAxis(name));
    }
    bool Button(std::string_view name) {
        manager.EnsureUpdated();
        return Controller().GetButton(Controller().FindButton(name));
    }
    bool ButtonById(std::int32_t id) {
        manager.EnsureUpdated();
        return Controller().GetButton(Controller().FindButtonById(id));
    }

    input::InputManager manager;
};

// Over any engine fixture (`Base`): `TouchHud` for the interface alone, `TouchHudOver<VehicleTest>`
// with a battle.
template <class Base>
class TouchHudOver : public Base, public TouchInput {
protected:
    static constexpr engine::Vector2 kCentre{480.0f, 320.0f};

    TouchHudOver() {
        engine::Input::Reset();
        engine::Input::SetTouchSupported(true);
        engine::Screen::SetResolution(960, 640, true);
        root = engine::GameObject::Create("BattleGUI");
        root->SetActive(false);
        engine::GameObject* camera = engine::GameObject::Create("SpriteCamera");
        camera->transform()->SetParent(root->transform(), false);
        guiCamera = camera->AddComponent<render::Camera>();
        guiCamera->SetOrthographic(true);
        guiCamera->SetOrthographicSize(320.0f);
        spriteCamera = camera->AddComponent<ui::UICamera>();
        engine::GameObject::Create("UIManager")->AddComponent<ui::UIManager>();
        root->AddComponent<BattleGUI>();
        root->SetActive(true);
    }
    ~TouchHudOver() override { engine::Input::Reset(); }

    // A touch button centred at the screen point p, w x h pixels, under the interface camera.
    ui::UIItem* ButtonAt(const std::string& name, engine::Vector2 p, float w = 100.0f, float h = 100.0f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(spriteCamera->transform(), false);
        object->transform()->SetPosition(spriteCamera->ScreenToWorldPoint({p.x, p.y, 0.0f}));
        object->AddComponent<ui::HitBox>()->size = {w, h, 0.0f};
        return object->AddComponent<ui::UIItem>();
    }

    void Frame(float dt = 0.02f) { this->Frames(1, dt); }
    void Touch(int finger, engine::Vector2 p) { engine::Input::InjectTouchBegin(finger, p); }
    void Move(int finger, engine::Vector2 p) { engine::Input::InjectTouchMove(finger, p); }
    void Lift(int finger) { engine::Input::InjectTouchEnd(finger); }

    engine::Prefs prefs{this->dataDir.Path()};
    engine::GameObject* root = nullptr;
    render::Camera* guiCamera = nullptr;
    ui::UICamera* spriteCamera = nullptr;
};

using TouchHud = TouchHudOver<EngineTest>;

}  // namespace kr_test
