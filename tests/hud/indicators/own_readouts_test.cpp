// The own vehicle's readouts beside the bars: the odometer label, the Vyndral reload bar and gun
// sprite, the helicopter's missile and flare bars, the Vyndral sea-level marker, and the gun-sight
// circle of the control groups.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/indicators/odometer.h"
#include "src/hud/indicators/round_bar_vy.h"
#include "src/hud/indicators/self_tank_progress_bars.h"
#include "src/weapons/weapon.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class OwnReadoutsTest : public kr_test::VehicleTest {
protected:
    OwnReadoutsTest() { Join(false); }
    // The gun is put in place before MakeMine announces the vehicle, so readouts that respond to
    // the announcement already find a usual weapon.
    kr_test::TestVehicle* Mine() {
        kr_test::TestVehicle* own = Spawn(battle->myPlayerId);
        own->weapons[ShellType::Usual] = std::make_shared<Weapon>(*own, ShellType::Usual);
        MakeMine(own);
        return own;
    }
};

TEST_F(OwnReadoutsTest, TheOdometerWritesTheInvariantFormAndKeepsItsTextWithoutAVehicle) {
    auto* label = engine::GameObject::Create("Odometer")->AddComponent<ui::TextMesh>();
    // Sits on the same object as the text mesh it writes to.
    label->gameObject()->AddComponent<Odometer>();
    label->SetText("before");
    // A frame without an own vehicle leaves the text as it was, neither cleared nor set to zero.
    Frames(1);
    EXPECT_EQ(label->text(), "before");
    kr_test::TestVehicle* own = Mine();
    own->odometer = 12.5f;
    Frames(1);
    // The decimal sign is a point whatever the locale, which is why 12.5 is used and not a whole
    // number.
    EXPECT_EQ(label->text(), "Odometer: 12.5m");
}

TEST_F(OwnReadoutsTest, TheVyndralBarMirrorsItsSourceAndAnEmptySourceShowsFull) {
    // Touch support and the switch to the super weapon together select superWeaponBarSourceTouch
    // as the source. The rocket bar is wired as well but never changed, so reading it by mistake
    // would show up in the rows below.
    engine::Input::SetTouchSupported(true);
    engine::GameObject::Create("Switch")->AddComponent<FireButtonSwitcherToSuperWeapon>()->SetSuperWeaponUse(true);
    engine::GameObject* object = engine::GameObject::Create("Bars");
    object->SetActive(false);
    auto* bars = object->AddComponent<SelfTankProgressBarsVY>();
    auto* source = engine::GameObject::Create("Source")->AddComponent<ProgressBar>();
    bars->superWeaponBarSourceTouch = source;
    bars->rocketBarSourceTouch = engine::GameObject::Create("Rockets")->AddComponent<ProgressBar>();
    bars->weaponReloadProgressBar = engine::GameObject::Create("Reload")->AddComponent<ProgressBar>();
    bars->mGunSprite = engine::GameObject::Create("Gun")->AddComponent<ui::Sprite>();
    // From this reload progress on, the gun sprite becomes visible; below it the sprite's alpha is
    // 0.
    bars->minValueToStartBlinking = 0.8f;
    object->SetActive(true);
    kr_test::TestVehicle* own = Mine();
    Weapon& gun = *own->weapons[ShellType::Usual];
    // An empty source is shown as a full bar, 0 becoming 1, while 0.4 and 0.7 pass through
    // unchanged. The sprite's alpha equals the reload progress once that reaches 0.8, with the
    // limit included: 0.5 gives 0, 0.8 gives 0.8.
    for (const auto& [sourceValue, shown, reload, alpha] :
         {std::tuple{0.0f, 1.0f, 0.5f, 0.0f}, {0.4f, 0.4f, 0.8f, 0.8f}, {0.7f, 0.7f, 0.9f, 0.9f}}) {
        source->SetPercentage(sourceValue);
        gun.SetReloadingProgress(reload);
        Frames(1);
        EXPECT_FLOAT_EQ(bars->weaponReloadProgressBar->Percentage(), shown) << sourceValue;
        EXPECT_FLOAT_EQ(bars->mGunSprite->color().a, alpha) << reload;
    }
}

TEST_F(OwnReadoutsTest, TheHelicopterBarsFollowTheMissileAndTheFlareReloads) {
    engine::GameObject* object = engine::GameObject::Create("Bars");
    object->SetActive(false);
    auto* bars = object->AddComponent<SelfHelicopterProgressBars>();
    bars->weaponReloadProgressBar = engine::GameObject::Create("Reload")->AddComponent<ProgressBar>();
    bars->ircmReloadProgressBar = engine::GameObject::Create("Flares")->AddComponent<ProgressBar>();
    object->SetActive(true);
    kr_test::TestVehicle* own = Mine();
    // These weapons are added after the vehicle was announced, so the bars have to look them up
    // later than that, by the frame below.
    for (const ShellType type : {ShellType::Missile_SACLOS, ShellType::IRCM})
        own->weapons[type] = std::make_shared<Weapon>(*own, type);
    // The three weapons get different values, so a bar that follows the wrong one fails the check.
    own->weapons[ShellType::Usual]->SetReloadingProgress(0.9f);
    own->weapons[ShellType::Missile_SACLOS]->SetReloadingProgress(0.3f);
    own->weapons[ShellType::IRCM]->SetReloadingProgress(0.6f);
    Frames(1);
    EXPECT_FLOAT_EQ(bars->weaponReloadProgressBar->Percentage(), 0.3f) << "the missile, not the gun";
    EXPECT_FLOAT_EQ(bars->ircmReloadProgressBar->Percentage(), 0.6f);
}

TEST_F(OwnReadoutsTest, TheSeaLevelMarkerSitsOnItsCircleTowardTheReferenceAsTheAircraftRolls) {
    engine::GameObject* sea = engine::GameObject::Create("SeaLevel");
    sea->SetTag("ForAltitudeFromSeaLevel");
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<RoundBarVY>();
    kr_test::TestVehicle* own = Mine();
    // The sea reference stays at the origin, straight below the aircraft. Just the direction to it
    // matters for the marker: the distance of 100 does not change the circle's radius.
    own->transform()->SetPosition({0.0f, 100.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(marker->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(marker->transform()->localPosition().y, -RoundBarVY::kRadius, 1e-3f) << "below a level flight";
    // The marker's own up axis points outward from the circle's centre, toward the sea, so it
    // faces down here.
    EXPECT_NEAR(marker->transform()->up().y, -1.0f, 1e-3f);
    // Rolled a quarter turn about its nose (its right wing up), the sea lies off its left wing.
    own->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Frames(1);
    // With the right wing up, world down is the aircraft's own -x, so the marker moves from (0,
    // -radius) to (-radius, 0).
    EXPECT_NEAR(marker->transform()->localPosition().x, -RoundBarVY::kRadius, 1e-2f);
    EXPECT_NEAR(marker->transform()->localPosition().y, 0.0f, 1e-2f);
}

TEST_F(OwnReadoutsTest, TheGunSightCircleStaysHiddenAtTheEntryDuringTheBattleLesson) {
    // Runs the lesson case first and the ordinary battle second, with new groups in each pass.
    for (const bool lesson : {true, false}) {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = !lesson;
        engine::GameObject* object = engine::GameObject::Create("Groups");
        object->SetActive(false);
        auto* groups = object->AddComponent<GUIControlSpriteGroups>();
        auto* circle = engine::GameObject::Create("Circle")->AddComponent<ui::Sprite>();
        groups->gunSightCircleSprites = {circle};
        engine::GameObject* consumable = engine::GameObject::Create("Consumable");
        groups->consumableButtonsForTouchInterface = {consumable};
        object->SetActive(true);
        Frames(1);
        // Hidden before the own vehicle appears, in both passes. The event below shows the circle
        // in the second pass and leaves it hidden during the lesson.
        EXPECT_FALSE(circle->gameObject()->activeSelf());
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
        EXPECT_EQ(circle->gameObject()->activeSelf(), !lesson);
        // The call is static and reaches the groups made above. In the lesson pass the circle is
        // already hidden, so the second pass is the one that proves this call switches it off.
        GUIControlSpriteGroups::SetActiveSpriteGroups(GUIControlSpriteGroups::Everything(), false);
        EXPECT_FALSE(circle->gameObject()->activeSelf());
        EXPECT_TRUE(consumable->activeSelf()) << "the object lists are not in Everything";
        // Destroyed at once, so the groups of the first pass do not answer the event sent in the
        // second.
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
