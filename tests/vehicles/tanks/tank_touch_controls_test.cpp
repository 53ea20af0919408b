// The Ugrastan tank driven and fired from the battle interface's touch controls: the stick
// writes the touch controller's axes, the fire button its element 0, both bound to the title's
// actions as the input configuration binds them; the button shows the reload the tank reports.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sprite_collection.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "src/hud/controls/battle_2d_sound_item.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/vehicle_hud_link.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/tanks/tank_ug_battle.h"

namespace {

// Screen points in pixels. The fire button covers x from 750 to 850 and the stick's ring from 100
// to 300, so a touch on one cannot hit the other.
constexpr engine::Vector2 kFire{800.0f, 150.0f};
constexpr engine::Vector2 kStick{200.0f, 200.0f};

// Builds the whole way from finger to tank: an injected touch hits an interface item, the item
// writes an element of the touch controller, the map turns the element into an action, and the
// tank reads the action.
class TankTouchControlsTest : public kr_test::TankUGBattle {
protected:
    TankTouchControlsTest() {
        BindTouchController();
        engine::Input::SetTouchSupported(true);
        // The resolution is set before MakeInterface, which places its items by converting screen
        // points to world points.
        engine::Screen::SetResolution(960, 640, true);
        links.battle.payload.VehicleData->rof = 60.0f;
        auto config = std::make_shared<GameSoundData>();
        // Clicks() counts sounds by their lines in the log, so the interface sounds have to be
        // logged.
        config->logUI = true;
        config->battleData = std::make_shared<UIBattleSoundData>();
        engine::GameObject* audio = engine::GameObject::Create("AudioDispatcher");
        // The object is inactive while the component is added, so the dispatcher wakes at
        // SetActive(true) with its sound data already in place.
        audio->SetActive(false);
        audio->AddComponent<AudioDispatcher>()->gameSoundData = std::move(config);
        audio->SetActive(true);
        MakeInterface();
        UpwardLink<VehicleHudServices>::Install(&hudLink);
    }
    // Touch support and injected touches belong to the engine's input as a whole and would
    // otherwise carry over into the next test.
    ~TankTouchControlsTest() override { engine::Input::Reset(); }

    // The touch controller with the elements the stick and the fire button write.
    void BindTouchController() {
        input::CustomController& touch = inputs.AddCustomController("Touch", "touchController");
        touch.AddAxis(0, "Screen Axis X");
        touch.AddAxis(1, "Screen Axis Y");
        touch.AddButton(0, "Fire Usual");
        input::Player& player = *inputs.GetPlayer(0);
        player.AddController(touch);
        // The actions were registered by the base class's constructor, which has run by now; here
        // they are looked up by name.
        const auto action = [this](const char* name) { return inputs.actions()[inputs.IndexOfAction(name)].id; };
        // The last number of each entry is the element's index on the touch controller, so it has
        // to match the indexes given to AddAxis and AddButton above. Axis 0 and button 0 are
        // counted separately.
        player.AddMap({"Ugrastan", "Default", input::ControllerType::Custom, touch.id(), false,
                       {{action("Turn Left/Right"), input::ElementType::Axis, 0},
                        {action("Move Forward/Backward"), input::ElementType::Axis, 1},
                        {action("Fire Primary"), input::ElementType::Button, 0}}});
    }
    ui::UIItem* ButtonAt(const char* name, engine::Vector2 p, float size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(spriteCamera->transform(), false);
        // The position is set after the parent, as a world position, so the item lands under the
        // given pixel wherever the camera stands. spriteCamera must exist before the first call.
        object->transform()->SetPosition(spriteCamera->ScreenToWorldPoint({p.x, p.y, 0.0f}));
        object->AddComponent<ui::HitBox>()->size = {size, size, 0.0f};
        return object->AddComponent<ui::UIItem>();
    }
    // The interface root with its camera, a fire button with its click sound and the movement stick.
    void MakeInterface() {
        engine::GameObject* root = engine::GameObject::Create("BattleGUI");
        // The root stays inactive until the end of this method, so the components below it wake
        // together, with their references to each other filled in.
        root->SetActive(false);
        engine::GameObject* camera = engine::GameObject::Create("SpriteCamera");
        camera->transform()->SetParent(root->transform(), false);
        auto* guiCamera = camera->AddComponent<render::Camera>();
        guiCamera->SetOrthographic(true);
        // Half the screen height of 640, which makes one world unit one pixel; sizes passed to
        // ButtonAt can therefore be read as pixels.
        guiCamera->SetOrthographicSize(320.0f);
        spriteCamera = camera->AddComponent<ui::UICamera>();
        engine::GameObject::Create("UIManager")->AddComponent<ui::UIManager>();

        ui::UIItem* item = ButtonAt("Fire", kFire, 100.0f);
        fire = item->gameObject()->AddComponent<FireButtonBase>();
        fire->fireButton = item;
        fire->sprFireButton = item->gameObject()->AddComponent<ui::Sprite>();
        auto* click = item->gameObject()->AddComponent<Battle2DSoundItem>();
        click->playOncePerActivation = true;
        click->soundType = UIBattleSoundEnum::Consumable;

        engine::GameObject* controls = engine::GameObject::Create("Controls");
        controls->transform()->SetParent(camera->transform(), false);
        auto* sticks = controls->AddComponent<JoystickManager>();
        ui::UIItem* ring = ButtonAt("Ring", kStick, 200.0f);
        auto collection = std::make_shared<ui::SpriteCollection>();
        // A ring 200 wide gives the stick 100 units of travel from its centre to the edge.
        collection->Add("ring", {200.0f, 200.0f, 0.0f});
        auto* ringSprite = ring->gameObject()->AddComponent<ui::Sprite>();
        ringSprite->SetSprite(collection, "ring");
        engine::GameObject* knob = engine::GameObject::Create("Knob");
        knob->transform()->SetParent(ring->transform(), false);
        engine::GameObject* move = engine::GameObject::Create("Move");
        move->transform()->SetParent(controls->transform(), false);
        auto* stick = move->AddComponent<JoystickController>();
        stick->boundingSprite = ringSprite;
        stick->sprJoystickLevel = knob->AddComponent<ui::Sprite>();
        // The names must equal those given to the axes in BindTouchController, or the stick would
        // write to elements the map does not read.
        stick->horizontalAxisKey = "Screen Axis X";
        stick->verticalAxisKey = "Screen Axis Y";
        sticks->joysticks = {move};

        auto* gui = root->AddComponent<BattleGUI>();
        gui->fireButtons = {fire};
        root->SetActive(true);
    }
    // Looks through the whole log of the test, so the result is a running total and not the clicks
    // since the last call.
    int Clicks() const {
        int clicks = 0;
        for (const auto& entry : log.Entries()) clicks += entry.text.find("soundType=Consumable") != std::string::npos ? 1 : 0;
        return clicks;
    }

    VehicleHudLink hudLink;
    ui::UICamera* spriteCamera = nullptr;
    FireButtonBase* fire = nullptr;
};

TEST_F(TankTouchControlsTest, TheFireButtonFiresTheOwnTankAndTheStickDrivesIt) {
    TankControllerUG* tank = SpawnTank(0, {0.0f, 0.6f, 0.0f});
    ASSERT_NE(tank, nullptr);
    tank->shotPrefab = std::make_shared<engine::ObjectTemplate>();
    Step(1.0);

    engine::Input::InjectTouchBegin(0, kFire);
    Step(0.1);
    EXPECT_EQ(ActiveShells(), 1);
    EXPECT_TRUE(fire->IsReloading());
    engine::Input::InjectTouchEnd(0);
    Step(0.1);
    EXPECT_EQ(Clicks(), 1);
    engine::Input::InjectTouchBegin(0, kFire);
    Step(0.1);
    engine::Input::InjectTouchEnd(0);
    EXPECT_EQ(Clicks(), 1) << "once per activation";
    // At most 500 steps of 0.02, about 10 seconds; a reload that never ends fails the check below
    // instead of hanging the test.
    for (int frame = 0; frame < 500 && fire->IsReloading(); ++frame) Step(0.02);
    EXPECT_FALSE(fire->IsReloading()) << "until the weapon's reload";

    // The start is taken after the shot, so a push from firing is not counted as driving.
    const engine::Vector3 start = tank->transform()->position();
    engine::Input::InjectTouchBegin(1, kStick);
    // The stick sees the finger land on its centre before the finger moves.
    Step(0.02);
    // 100 pixels up is the ring's edge, so the stick is pushed fully forward, which drives the
    // tank along +z.
    engine::Input::InjectTouchMove(1, {kStick.x, kStick.y + 100.0f});
    Step(2.0);
    EXPECT_GT(tank->transform()->position().z - start.z, 1.0f);
}

}  // namespace
