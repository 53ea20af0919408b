// The two modules over the consumable buttons, with the own vehicle in a room: binding the buttons
// when the vehicle enters the battle, and the missile alarm on the flare buttons.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "platform/ui/base_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/super_weapons_inventory.h"
#include "src/data/tutorials.h"
#include "src/hud/controls/battle_consumable_button.h"
#include "src/hud/controls/module_alarm_buttons.h"
#include "src/hud/controls/module_consumable_buttons.h"
#include "src/vehicles/base/inventory_panels.h"
#include "tests/hud/hud_tree.h"
#include "tests/hud/touch_hud.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using State = BattleConsumableButton::ButtonState;
// The constructor below repeats these ids as literals in its records, so a change here needs the
// same change there.
constexpr std::int32_t kKit = 3;
constexpr std::int32_t kFlare = 8;
constexpr std::int32_t kOtherFlare = 9;
constexpr std::int32_t kSuperWeapon = 50;
constexpr engine::Color kMax{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kMin{0.2f, 0.0f, 0.0f, 1.0f};

// Consumable slots come from the fixture's own vector, while super-weapon slots are read through
// to the global list, so whoever asks the panels or the list sees the same ids.
class SlotLists : public InventoryPanels {
public:
    std::span<const std::int32_t> ConsumableIds() const override { return consumables; }
    std::span<const std::int32_t> SuperWeaponIds() const override { return *SuperWeaponsInventory::inventoryList; }
    std::vector<std::int32_t> consumables;
};

// The own vehicle carries what `Carry` gives; three consumable buttons and one super-weapon button
// on the touch layout.
class ConsumableModulesTest : public kr_test::TouchHudOver<kr_test::VehicleTest> {
protected:
    // The catalogue, the switches and the panel link are in place before the vehicle spawns. No
    // module is made here, so a test can still change a flag or the inventory first.
    ConsumableModulesTest() {
        using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
        Catalogue catalogue;
        for (const char* record : {R"({"id": 3})", R"({"id": 8})", R"({"id": 9})",
                                   R"({"id": 50, "isSuperWeapon": true, "maxInBattle": 1})"}) {
            auto info = std::make_shared<ConsumableInfo>(Json::parse(record));
            catalogue.emplace_back(info->id, info);
        }
        GameData::consumableInfos = std::make_unique<Catalogue>(catalogue);
        GameData::isConsumableEnabled = true;
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        // The link is given the address of a member, so the destructor has to take it out before
        // that member dies.
        UpwardLink<InventoryPanels>::Install(&slots);
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        Join(false);
        vehicle = Spawn(net::Network::LocalPlayer().ActorNumber);
        MakeMine(vehicle);
        for (auto& button : buttons) button = MakeButton();
        superWeaponButton = MakeButton();
    }
    // The inventories, flags and link are static and outlive the fixture, so without this the next
    // test would start with this one's slots.
    ~ConsumableModulesTest() override {
        UpwardLink<InventoryPanels>::Install(nullptr);
        SuperWeaponsInventory::inventoryList->clear();
        ProfileGarage::consumableInventory.clear();
        BattleState::battleInventory.clear();
        ProfileInfo::accomplishedTutorials = savedTutorials;
        GameData::isConsumableEnabled = false;
    }

    BattleConsumableButton* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("Button");
        auto* button = object->AddComponent<BattleConsumableButton>();
        button->bgForAlarm = kr_test::At(object, "Alarm")->AddComponent<ui::Sprite>();
        return button;
    }
    // The consumable slots' ids, the carried consumables and the super weapon's slot list.
    using Carried = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // Gives the same carried counts to the profile, the battle state and the vehicle, so they
    // cannot disagree. A slot id of -1 is an empty slot. Call it before MainTankAppeared is sent,
    // since that event binds the buttons.
    void Carry(std::vector<std::int32_t> consumableSlots, const Carried& carried,
               std::vector<std::int32_t> superWeaponSlots) {
        slots.consumables = std::move(consumableSlots);
        *SuperWeaponsInventory::inventoryList = std::move(superWeaponSlots);
        for (const auto& [id, count] : carried) {
            // Doubled braces print a single brace, so id 3 with count 2 becomes {"id": 3, "count":
            // 2, "deathTime": 0}.
            const std::string record = fmt::format(R"({{"id": {0}, "count": {1}, "deathTime": 0}})", id, count);
            ProfileGarage::consumableInventory[id] = std::make_shared<ConsumableProfileData>(Json::parse(record));
        }
        BattleState::battleInventory = carried;
        vehicle->InitConsumables(carried);
    }
    // Touch support is set before the module exists and its lists are filled before
    // SetActive(true), because the layout is already chosen when this returns, without an event or
    // a frame.
    Module_ConsumableButtons* MakeModule(bool touch = true) {
        engine::Input::SetTouchSupported(touch);
        auto* module = kr_test::MakeModule<Module_ConsumableButtons>("ConsumableButtons");
        module->buttonsForTouchInterface = {buttons[0], buttons[1], buttons[2]};
        module->superWeaponsButtonsForTouchInterface = {superWeaponButton};
        module->buttonsForPCInterface = {buttons[0], buttons[1], buttons[2]};
        module->objectsForTouchInterface = {kr_test::At(module->gameObject(), "Touch")};
        module->objectsForPCInterface = {kr_test::At(module->gameObject(), "PC")};
        module->gameObject()->SetActive(true);
        return module;
    }

    // Initialised before the constructor's body runs, so it holds the flags as they were before
    // the battle tutorial was marked done.
    const std::map<Tutorials, bool> savedTutorials = ProfileInfo::accomplishedTutorials;
    kr_test::TestVehicle* vehicle = nullptr;
    SlotLists slots;
    BattleConsumableButton* buttons[3] = {};
    BattleConsumableButton* superWeaponButton = nullptr;
};

// Two slots face three buttons. Button 0 takes slot 0, whose element name counts from one; button
// 1 meets -1 and button 2 has no slot at all, and both end up Disabled. The super weapon is named
// by its kind, not by its slot.
TEST_F(ConsumableModulesTest, TheVehicleEnteringBindsEachButtonToItsSlotAndTheBattleEndHidesThem) {
    Carry({kKit, -1}, {{kKit, 2}, {kSuperWeapon, 1}}, {kSuperWeapon});
    Module_ConsumableButtons* module = MakeModule();
    EXPECT_FALSE(module->IsActive()) << "hidden until the vehicle enters";
    EXPECT_TRUE(kr_test::At(module->gameObject(), "Touch")->activeSelf());
    EXPECT_FALSE(kr_test::At(module->gameObject(), "PC")->activeSelf());

    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_TRUE(module->IsActive());
    EXPECT_EQ(buttons[0]->InputName(), "Use Consumable 1");
    EXPECT_EQ(buttons[0]->State(), State::Active);
    EXPECT_EQ(buttons[1]->State(), State::Disabled) << "an empty slot";
    EXPECT_EQ(buttons[2]->State(), State::Disabled) << "beyond the slot list";
    EXPECT_TRUE(superWeaponButton->gameObject()->activeSelf());
    EXPECT_EQ(superWeaponButton->InputName(), "Use Super Weapon");

    Dispatcher::SendLocalEvent(EventId::BattleEnd);
    EXPECT_FALSE(module->IsActive());
}

// The slot follows the three consumable buttons, not the one-entry slot list: they take slots 0 to
// 2, this button gets 3, and the name adds one. Counting list entries would have given 2.
TEST_F(ConsumableModulesTest, TheSuperWeaponButtonTakesTheSlotAfterTheConsumables) {
    // A plain consumable in the super-weapon list shows the slot it was given in its element name.
    Carry({kKit}, {{kKit, 1}}, {kKit});
    MakeModule();
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_EQ(superWeaponButton->InputName(), "Use Consumable 4");
}

// Three slots are listed but each holds -1, so the inventory counts as empty by its contents and
// not by its length.
TEST_F(ConsumableModulesTest, EmptyInventoriesSwitchTheirButtonsOff) {
    Carry({-1, -1, -1}, {}, {});
    MakeModule();
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    for (const auto* button : buttons) EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(superWeaponButton->gameObject()->activeSelf());
}

TEST_F(ConsumableModulesTest, NothingShowsBeforeTheTutorialOrWithConsumablesOff) {
    Carry({kKit}, {{kKit, 1}}, {});
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    Module_ConsumableButtons* module = MakeModule(false);
    EXPECT_TRUE(kr_test::At(module->gameObject(), "PC")->activeSelf()) << "the keyboard layout's parts";
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_FALSE(module->IsActive());
    EXPECT_TRUE(buttons[0]->InputName().empty()) << "not bound";

    GameData::isConsumableEnabled = false;
    // MakeModule ends with SetActive(true), so finding the object off means the module switched it
    // off again while being activated, before any event.
    EXPECT_FALSE(MakeModule()->gameObject()->activeSelf());
}

// Buttons 1 and 2 hold the two flares, button 0 a kit.
class AlarmButtonsTest : public ConsumableModulesTest {
protected:
    AlarmButtonsTest() {
        Carry({kKit, kFlare, kOtherFlare}, {{kKit, 1}, {kFlare, 1}, {kOtherFlare, 1}}, {});
        for (std::int32_t slot = 0; slot < 3; ++slot) buttons[slot]->Init(slots.consumables[slot], slot);
        engine::GameObject* object = engine::GameObject::Create("Alarm");
        alarm = object->AddComponent<Module_AlarmButtons>();
        // The list is assigned after the component joins an active object, so the flare buttons
        // are picked out later, in the frame that ends this constructor.
        alarm->battleConsumableButtons = {buttons[0], buttons[1], buttons[2]};
        alarm->alarmColorMax = kMax;
        alarm->alarmColorMin = kMin;
        Module_AlarmButtons::PlayAlarmSound += {this, &AlarmButtonsTest::OnSound};
        Frame();
    }
    // The sound event is static and has this fixture as a listener, so staying subscribed would
    // let a later alarm call a destroyed object.
    ~AlarmButtonsTest() override { Module_AlarmButtons::PlayAlarmSound -= {this, &AlarmButtonsTest::OnSound}; }

    // True opens a launch at the target and false ends one. The payload lives on the stack, so it
    // is valid only during the call.
    void Launch(std::int32_t target, bool launched) {
        EventInfo_IB info(target, launched);
        Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &info);
    }
    void AtMe(bool launched) { Launch(BattleState::MyPlayerId(), launched); }
    bool AlarmOn(int slot) const { return buttons[slot]->bgForAlarm->gameObject()->activeSelf(); }
    engine::Color AlarmColor(int slot) const { return buttons[slot]->bgForAlarm->color(); }
    void OnSound(bool on) { sounds.push_back(on); }

    Module_AlarmButtons* alarm = nullptr;
    std::vector<bool> sounds;
};

// Button 1 reaches the maximum colour within the event, button 2 one frame later. The wait runs
// 0.05 s past a blink period, by when button 1 shows the minimum colour. One sound serves both
// buttons.
TEST_F(AlarmButtonsTest, ALaunchAtTheOwnVehicleBlinksTheFlareButtonsAFrameApart) {
    ASSERT_EQ(alarm->buttonsWithFlare.size(), 2u);
    AtMe(true);
    EXPECT_FALSE(AlarmOn(0)) << "a kit";
    EXPECT_TRUE(AlarmOn(1));
    EXPECT_TRUE(AlarmOn(2));
    EXPECT_EQ(AlarmColor(1), kMax);
    EXPECT_NE(AlarmColor(2), kMax);
    Frame();
    EXPECT_EQ(AlarmColor(2), kMax);
    For(Module_AlarmButtons::kBlinkPeriod + 0.05f);
    EXPECT_EQ(AlarmColor(1), kMin);
    EXPECT_EQ(sounds, std::vector<bool>{true});
}

// Open launches are counted: 1, 2, back to 1, then 0. The sounds are true for the first launch,
// false and true for the restart, nothing for the first end and false for the last.
TEST_F(AlarmButtonsTest, TheAlarmLastsUntilTheLastOpenLaunchEnds) {
    AtMe(true);
    AtMe(true);
    AtMe(false);
    EXPECT_TRUE(AlarmOn(1)) << "another missile still flies";
    AtMe(false);
    EXPECT_FALSE(AlarmOn(1));
    EXPECT_EQ(sounds, (std::vector<bool>{true, false, true, false})) << "the second launch restarts the blink";
    AtMe(true);
    EXPECT_TRUE(AlarmOn(1)) << "a spent count starts again from none";
}

TEST_F(AlarmButtonsTest, OthersLaunchesAndOtherPayloadsAreIgnored) {
    Launch(BattleState::MyPlayerId() + 1, true);
    EventInfo_I wrongPayload(BattleState::MyPlayerId());
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &wrongPayload);
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunched);
    EXPECT_FALSE(AlarmOn(1));
    EXPECT_TRUE(sounds.empty());
}

// Two launches are open when the vehicle goes, so taking off only one would leave the alarm on.
// The later pair checks the count itself: a leftover 2 would rise to 3, fall to 2 and keep the
// alarm on.
TEST_F(AlarmButtonsTest, TheOwnVehiclesCrashOrRespawnEndsEveryOpenAlarm) {
    for (const EventId gone : {EventId::MyVehicleCrashing, EventId::MyTankRespawned}) {
        AtMe(true);
        AtMe(true);
        Dispatcher::SendLocalEvent(gone);
        EXPECT_FALSE(AlarmOn(1)) << static_cast<int>(gone);
        AtMe(true);
        AtMe(false);
        EXPECT_FALSE(AlarmOn(1)) << "the count started again from none";
    }
}

}  // namespace
