/*
 * Follows a consumable button through its states: active, reloading, disabled and blinking. The
 * button takes its item from the own vehicle's slots and the battle inventory, and while touched
 * it writes a named input to the controller that the vehicle reads. Using an item on the vehicle
 * changes the button's state, count and bar on a later frame. The last test adds the super weapon
 * layer, which makes the button blink when the own super weapon has its target.
 */
#include "src/hud/controls/battle_consumable_button.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "platform/engine/object.h"
#include "platform/net/network.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/controls/super_weapon_layer_vy.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/battle_consumable.h"
#include "tests/hud/hud_tree.h"
#include "tests/hud/touch_hud.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;
using State = BattleConsumableButton::ButtonState;

constexpr engine::Vector2 kButtonAt{700.0f, 100.0f};
constexpr engine::Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlinking{1.0f, 0.0f, 0.0f, 1.0f};

// The own vehicle in a room carries kit 3 (10 s reload) and super weapon 50; one button on screen.
class ConsumableButtonTest : public kr_test::TouchHudOver<kr_test::VehicleTest> {
protected:
    ConsumableButtonTest() {
        using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
        // Kit 3 has a 10 second reload, on which the waiting times in the tests are based.
        GameData::consumableInfos = std::make_unique<Catalogue>(Catalogue{
            {3, std::make_shared<ConsumableInfo>(Json::parse(R"({"id": 3, "reloadTime": 10, "icon": "kit"})"))},
            {50, std::make_shared<ConsumableInfo>(Json::parse(R"({"id": 50, "isSuperWeapon": true})"))}});
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        // Joining comes first because it gives the local player the actor number under which the
        // vehicle is spawned and made the own one.
        Join(false);
        vehicle = Spawn(net::Network::LocalPlayer().ActorNumber);
        MakeMine(vehicle);

        ui::UIItem* item = ButtonAt("Consumable", kButtonAt);
        engine::GameObject* object = item->gameObject();
        // The button is activated only after all its parts are connected, so it never wakes with a
        // missing label or bar.
        object->SetActive(false);
        button = object->AddComponent<BattleConsumableButton>();
        button->uiitem = item;
        button->sprite = At(object, "Icon")->AddComponent<ui::Sprite>();
        button->countWrapper = At(object, "Count");
        button->lblCount = At(object, "Count/Label")->AddComponent<ui::TextMesh>();
        button->bar = At(object, "Bar")->AddComponent<ProgressBar>();
        button->bar->fillerSliced = At(object, "Bar/Filler")->AddComponent<ui::SlicedSprite>();
        button->normalColor = kNormal;
        button->blinkingColor = kBlinking;
        object->SetActive(true);
    }

    BattleConsumable& Kit() { return *vehicle->GetConsumable(3); }
    // The own vehicle's slots and the battle inventory's counts.
    void Carry(const std::vector<std::pair<std::int32_t, std::int32_t>>& inventory) {
        // Both places get the same list, since the slots hold the usable items and the inventory
        // the counts; they must agree for the button to be right.
        vehicle->InitConsumables(inventory);
        BattleState::battleInventory = inventory;
    }

    kr_test::TestVehicle* vehicle = nullptr;
    BattleConsumableButton* button = nullptr;
};

TEST_F(ConsumableButtonTest, TheElementNameFollowsTheSlotAndASuperWeaponHasItsOwn) {
    Carry({{3, 1}, {50, 1}});
    // The number in the name is the slot plus one: slot 0 gives 1 and slot 2 gives 3. Item 50 in
    // slot 3 is not called "Use Consumable 4", because a super weapon's name ignores the slot.
    const struct {
        std::int32_t id;
        std::int32_t slot;
        const char* name;
    } cases[] = {{3, 0, "Use Consumable 1"}, {3, 2, "Use Consumable 3"}, {50, 3, "Use Super Weapon"}};
    for (const auto& c : cases) {
        button->Init(c.id, c.slot);
        EXPECT_EQ(button->InputName(), c.name) << c.id << "/" << c.slot;
        EXPECT_EQ(button->State(), State::Active);
    }
    EXPECT_EQ(button->lblCount->text(), "1");

    Touch(0, kButtonAt);
    Frames(2, 0.02f);  // the vehicle reads the input before the touch lands in a frame
    EXPECT_TRUE(Button("Use Super Weapon"));
    // The finger is still down here, so the button itself has to release its input when it is
    // switched off.
    button->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(Button("Use Super Weapon")) << "a button that went away leaves nothing held";
}

TEST_F(ConsumableButtonTest, AnEmptySlotIsDisabledHiddenAndWritesNothing) {
    button->Init(-1, 1);
    EXPECT_EQ(button->State(), State::Disabled);
    EXPECT_TRUE(button->IsEmpty());
    EXPECT_FALSE(button->sprite->gameObject()->activeSelf());
    // Sets slot 1's input by hand. A button that wrote its untouched state would turn it back to
    // false in the next frame.
    Controller().SetButtonValue("Use Consumable 2", true);
    Frame();
    EXPECT_TRUE(Button("Use Consumable 2")) << "nothing written";
}

TEST_F(ConsumableButtonTest, UsingTheLastItemDisablesTheButtonAndAnotherReloads) {
    Carry({{3, 2}});
    button->Init(3, 0);
    // The first of two kits: one is left, so the button reloads. The second use below leaves none,
    // and the button goes straight to Disabled with its bar and count hidden.
    ASSERT_TRUE(Kit().Use());
    Frame();
    EXPECT_EQ(button->State(), State::Reloading);
    EXPECT_EQ(button->lblCount->text(), "1");
    Touch(0, kButtonAt);
    Frames(2, 0.02f);
    EXPECT_FALSE(Button("Use Consumable 1")) << "a reloading button writes nothing";
    Lift(0);
    // The whole reload time of kit 3, after which the button must be usable again.
    For(10.0f);
    EXPECT_EQ(button->State(), State::Active);

    ASSERT_TRUE(Kit().Use());
    Frame();
    EXPECT_EQ(button->State(), State::Disabled) << "no reload for the last item";
    EXPECT_FALSE(button->bar->gameObject()->activeSelf());
    EXPECT_FALSE(button->countWrapper->activeSelf());
}

TEST_F(ConsumableButtonTest, BlinkingAskedDuringAReloadStartsWhenUsableWithAnEmptyBar) {
    // The dispatcher logs every interface play, which is how the alarm is counted.
    auto config = std::make_shared<GameSoundData>();
    config->logUI = true;
    config->battleData = std::make_shared<UIBattleSoundData>();
    engine::GameObject* audio = engine::GameObject::Create("AudioDispatcher");
    audio->SetActive(false);
    audio->AddComponent<AudioDispatcher>()->gameSoundData = std::move(config);
    audio->SetActive(true);
    const auto alarms = [this] { return log.ContainsPart(engine::LogLevel::Warning, "soundType=Alarm"); };
    Carry({{3, 2}});
    button->Init(3, 0);
    ASSERT_TRUE(Kit().Use());
    For(5.0f);
    // 5 of 10 seconds is half the bar; the tolerance of 0.02 allows 0.2 seconds of frame steps.
    EXPECT_NEAR(button->bar->Percentage(), 0.5f, 0.02f);
    // Blinking starts with the normal colour, so beginning from the blinking one makes a premature
    // start visible.
    button->sprite->SetColor(kBlinking);
    button->StartBlinking(true);
    For(1.0f);
    EXPECT_EQ(button->sprite->color(), kBlinking) << "no blink while reloading";
    EXPECT_FALSE(alarms());

    // 5 + 1 + 4.05 seconds is 10.05, just past the reload, so the blink asked for earlier has only
    // just begun.
    For(4.05f);
    ASSERT_EQ(button->State(), State::Active);
    EXPECT_FLOAT_EQ(button->bar->Percentage(), 0.0f);
    EXPECT_EQ(button->sprite->color(), kNormal) << "the blink's first half";
    EXPECT_TRUE(alarms()) << "with the alarm";
    // About 0.45 seconds into the blink, its second half shows the other colour.
    For(0.4f);
    EXPECT_EQ(button->sprite->color(), kBlinking);

    button->StartBlinking(false);
    For(0.4f);
    EXPECT_EQ(button->sprite->color(), kBlinking) << "stopped, in the blinking colour";
}

}  // namespace

namespace {

TEST_F(ConsumableButtonTest, TheSuperWeaponLayerBlinksTheTouchButtonWhileTheOwnSuperWeaponHoldsItsTarget) {
    Carry({{50, 1}});
    button->Init(50, 3);
    engine::GameObject* object = engine::GameObject::Create("SuperWeaponLayer");
    object->SetActive(false);
    auto* layer = object->AddComponent<SuperWeaponLayerVY>();
    // The layer receives its button before it is activated.
    layer->superWeaponButtonTouchIface = button;
    object->SetActive(true);
    ASSERT_EQ(SuperWeaponLayerVY::Instance(), layer);
    ASSERT_EQ(layer->SuperWeaponButton(), button);

    button->sprite->SetColor(kBlinking);
    // Carries another player's id, so the layer must leave the button's colour as it is.
    EventInfo_IB other(vehicle->data->playerId + 1, true);
    Dispatcher::SendLocalEvent(EventId::SuperWeaponAimed, &other);
    For(0.1f);
    EXPECT_EQ(button->sprite->color(), kBlinking) << "not the own vehicle";
    EventInfo_IB aimed(vehicle->data->playerId, true);
    Dispatcher::SendLocalEvent(EventId::SuperWeaponAimed, &aimed);
    // One short frame is enough: the blink opens with the normal colour, which differs from the
    // one set above.
    Frames(1, 0.01f);
    EXPECT_EQ(button->sprite->color(), kNormal);

    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(SuperWeaponLayerVY::Instance(), nullptr);
}

}  // namespace
