// The other titles' sights, each in its title's build with an own vehicle: distance scaling, the
// zoomed look, the ships' turret indicator, the rings, the eased static sight, the lock bar and the
// helicopter's colours.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/progress_bar_sectored.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/gun_sights_gvt.h"
#include "src/hud/shell/module_gun_sight_cl.h"
#include "src/hud/shell/module_gun_sight_dq.h"
#include "src/hud/shell/module_gun_sight_lk.h"
#include "src/hud/shell/module_gun_sight_yv.h"
#include "src/weapons/weapon.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;

// The interface root starts switched off, so each test can build sprites and settings under it
// before anything wakes. Most tests then go through Module, which switches it on and brings in the
// own vehicle.
class GunSightsTest : public kr_test::VehicleTest {
protected:
    GunSightsTest() {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        root = engine::GameObject::Create("BattleGUI");
        root->SetActive(false);
    }
    // A module of type M at "SpriteCamera/GunSight" with its wrapper; `set` fills its settings.
    template <class M, class F>
    M* Module(Game title, F&& set) {
        GameTitles::SetCurrentGame(title);
        engine::GameObject* object = At(root, "SpriteCamera/GunSight");
        auto* module = object->AddComponent<M>();
        module->wrapper = At(root, "SpriteCamera/GunSight/Wrapper")->AddComponent<StateEventSender>();
        set(*module);
        root->AddComponent<BattleGUI>();
        root->SetActive(true);
        Join(false);
        MakeMine(Spawn(battle->myPlayerId));
        return module;
    }
    // Adds a new sprite on each call, so call it once per path and keep the pointer.
    ui::Sprite* SpriteAt(std::string_view path) { return At(root, path)->AddComponent<ui::Sprite>(); }
    // Reports an aim change of the own player. Sights respond within the call, so the tests check
    // them without running a frame.
    void Aim(bool aimed) {
        EventInfo_IIB payload(battle->myPlayerId, 2, aimed);
        Dispatcher::SendLocalEvent(EventId::TargetAimed, &payload);
    }

    engine::GameObject* root = nullptr;
};

TEST_F(GunSightsTest, ThePolvaneSightGrowsNearerWithinItsBounds) {
    ui::Sprite* sprite = SpriteAt("SpriteCamera/GunSight/Wrapper/Target");
    Module<Module_GunSightPV>(Game::Polvane, [&](auto& m) { m.targetGunSight = sprite; });
    // The point stays at the origin and the distance alone varies: 10 draws the sight at 2.0 and
    // 100 at 1.6. The z scale must stay 1, as the sprite is flat.
    for (const auto& [distance, scale] : {std::pair{10.0f, 2.0f}, {100.0f, 1.6f}}) {
        BattleGUI::ShowGunSightForWorld({}, distance);
        EXPECT_FLOAT_EQ(sprite->scale().x, scale) << distance;
        EXPECT_FLOAT_EQ(sprite->scale().z, 1.0f);
    }
    EXPECT_TRUE(sprite->gameObject()->activeSelf());
    // The own player's id comes first in the payload, and the target that was visible a line
    // earlier must vanish on this event.
    EventInfo_III killed(battle->myPlayerId, 2, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    EXPECT_FALSE(sprite->gameObject()->activeSelf());
}

TEST_F(GunSightsTest, TheZundrakSightKeepsItsZoomedLookWhateverTheDistance) {
    ui::Sprite* sprite = SpriteAt("SpriteCamera/GunSight/Wrapper/Target");
    auto* zk = Module<Module_GunSightZK>(Game::Zundrak, [&](auto& m) { m.targetGunSight = sprite; });
    // The own vehicle has already entered by now, so the entry alone does not bring up this
    // target.
    EXPECT_FALSE(sprite->gameObject()->activeSelf()) << "hidden from creation";
    EventInfo_B zoomed(true);
    Dispatcher::SendLocalEvent(EventId::ZoomStateChanged, &zoomed);
    EXPECT_EQ(zk->State(), ScaledGunSight::States::Zoomed);
    // A distance of 100 shrinks the Polvane sight to 1.6, yet here the zoomed state holds the
    // scale at 2.0.
    BattleGUI::ShowGunSightForWorld({}, 100.0f);
    EXPECT_FLOAT_EQ(sprite->scale().x, 2.0f);
}

TEST_F(GunSightsTest, TheDolquayIndicatorFollowsTheTurretAndAStaticCallHidesTheTarget) {
    ui::Sprite* sprite = SpriteAt("SpriteCamera/GunSight/Wrapper/Target");
    engine::Transform* indicator = At(root, "SpriteCamera/Indicator")->transform();
    // The height of 7 is there to prove that the indicator moves sideways and keeps its own y.
    indicator->SetLocalPosition({0.0f, 7.0f, 0.0f});
    Module<Module_GunSightDQ>(Game::Dolquay, [&](auto& m) {
        m.targetGunSight = sprite;
        m.indicatorRotationTurret = indicator;
    });
    // The sign flips: a turret angle of -20 puts the indicator at x = +900.
    BattleGUI::MoveIndicatorRotationTurret(-20.0f);
    EXPECT_FLOAT_EQ(indicator->localPosition().x, 900.0f);
    EXPECT_FLOAT_EQ(indicator->localPosition().y, 7.0f);
    // The target is shown first, so that the static call has something to hide.
    BattleGUI::ShowGunSightForWorld({}, 50.0f);
    EXPECT_TRUE(sprite->gameObject()->activeSelf());
    BattleGUI::Instance()->iGunSight()->ShowStaticGunSight({});
    EXPECT_FALSE(sprite->gameObject()->activeSelf());
}

TEST_F(GunSightsTest, TheCorvellRingsTurnOnlyInTheTargetFace) {
    engine::GameObject* staticSight = At(root, "SpriteCamera/GunSight/Wrapper/Static");
    engine::GameObject* target = At(root, "SpriteCamera/GunSight/Wrapper/Target");
    ui::Sprite* inner = SpriteAt("SpriteCamera/GunSight/Wrapper/Target/Inner");
    auto* cl = Module<Module_GunSightCL>(Game::Corvell, [&](auto& m) {
        m.staticGunsight = staticSight;
        m.targetGunsight = target;
        m.innerSprite = inner;
    });
    EXPECT_TRUE(staticSight->activeSelf()) << "on from the own entry";
    // Reads the angle afresh on each call, so the same expression serves before, during and after
    // the aim.
    const auto innerAngle = [&] { return inner->transform()->localEulerAngles().z; };
    // Two frames pass in the static face to show that the ring stands still there.
    Frames(2);
    EXPECT_FLOAT_EQ(innerAngle(), 0.0f);
    Aim(true);
    EXPECT_TRUE(target->activeSelf());
    // Two frames at 50 degrees a second make 10 degrees, which means frames of 0.1 seconds; a
    // different frame length in the fixture would change the expected angle.
    Frames(2);
    EXPECT_NEAR(innerAngle(), 10.0f, 1e-3f) << "50 degrees a second";
    Aim(false);
    // Losing the aim stops the ring where it is, at 10 degrees, and does not turn it back to zero.
    Frames(2);
    EXPECT_NEAR(innerAngle(), 10.0f, 1e-3f);
    EXPECT_EQ(cl->State(), Module_GunSightCL::States::Static);
}

TEST_F(GunSightsTest, TheLokmaraStaticSightIsExactAfterTheEntryThenEased) {
    engine::GameObject* wrapper = At(root, "SpriteCamera/GunSight/Wrapper/Sight");
    auto* lk = Module<Module_GunSightLK>(Game::Lokmara, [&](auto& m) { m.gunsightWrapper = wrapper; });
    // The first placement after the entry must land on 100 at once, with no easing from the old
    // position.
    lk->ShowStaticGunSight({100.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(wrapper->transform()->position().x, 100.0f);
    Frames(1);
    lk->ShowStaticGunSight({200.0f, 0.0f, 0.0f});
    // Repeats the sight's easing, a share of the remaining way capped at the whole of it. With a
    // smoothed frame time of 0.1 the step is 0.5 and the sight goes from 100 to 150.
    const float step = std::min(1.0f, 5.0f * engine::Time::smoothDeltaTime());
    // At a step of 1 an eased move would also arrive exactly, and the test could no longer tell
    // the two apart.
    ASSERT_LT(step, 1.0f);
    EXPECT_FLOAT_EQ(wrapper->transform()->position().x, 100.0f + 100.0f * step);
    // A respawn of the own player resets the sight to exact placement. Since the step is below 1,
    // an eased move would have stopped short of zero.
    EventInfo_I respawned(battle->myPlayerId);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &respawned);
    lk->ShowStaticGunSight({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(wrapper->transform()->position().x, 0.0f) << "exact again after a respawn";
}

TEST_F(GunSightsTest, HidingTheYorvathTargetSightEmptiesItsLockBar) {
    engine::GameObject* target = At(root, "SpriteCamera/GunSight/Wrapper/Target");
    // The bar hangs beside the wrapper, not under the target, so switching the target off does not
    // by itself account for its being emptied.
    auto* bar = At(root, "SpriteCamera/GunSight/Bar")->AddComponent<ProgressBarSectored>();
    auto* yv = Module<Module_GunSightYV>(Game::Yorvath, [&](auto& m) {
        m.targetGunSightWrapper = target;
        m.targetLockedBar = bar;
    });
    ASSERT_EQ(yv->TargetLockedProgressBar(), bar);
    // Starts from 0.7 so that the final zero is a change made by hiding.
    bar->SetPercentage(0.7f);
    Aim(true);
    EXPECT_TRUE(target->activeSelf());
    BattleGUI::HideGunSight();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FLOAT_EQ(bar->Percentage(), 0.0f);
}

// Module is not used here: the two sights are separate components and no BattleGUI is created, so
// the title, the vehicle and the missile are set up by hand.
TEST_F(GunSightsTest, TheGorvintSightsColourWithTheAimAndTheGuidedMissile) {
    GameTitles::SetCurrentGame(Game::Gorvint);
    Join(false);
    auto* own = Spawn(battle->myPlayerId);
    MakeMine(own);
    auto missile = std::make_shared<Weapon>(*own, ShellType::Missile_SACLOS);
    own->weapons[ShellType::Missile_SACLOS] = missile;
    // The missile is loaded before either sight exists, and the guided mark still starts in its
    // inactive colour, so readiness alone does not light it.
    missile->SetIsReloaded(true);
    const engine::Color on = engine::Color::green();
    const engine::Color off = engine::Color::gray();
    // With the root already on, the static sight is added to a live object and receives its sprite
    // and colours afterwards.
    root->SetActive(true);
    auto* fixed = root->AddComponent<StaticGunSightGVT>();
    fixed->sprStaticGunSight = SpriteAt("Static");
    fixed->activeColor = on;
    fixed->inactiveColor = off;
    engine::GameObject* markObject = At(root, "Mark");
    // The mark is held inactive until its sprite and colours are assigned, because its colour is
    // checked directly after activation.
    markObject->SetActive(false);
    auto* guided = markObject->AddComponent<GunSightGVT>();
    guided->sprMissileAimed = markObject->AddComponent<ui::SlicedSprite>();
    guided->missileAimedActiveColor = on;
    guided->missileAimedInactiveColor = off;
    markObject->SetActive(true);
    EXPECT_EQ(guided->sprMissileAimed->color(), off);

    // While a target is aimed at, the static sight gives way; losing the target brings it back in
    // the active colour.
    Aim(true);
    EXPECT_FALSE(fixed->sprStaticGunSight->gameObject()->activeSelf());
    Aim(false);
    EXPECT_TRUE(fixed->sprStaticGunSight->gameObject()->activeSelf());
    EXPECT_EQ(fixed->sprStaticGunSight->color(), on);

    EventInfo_B required(true);
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunchRequired, &required);
    EXPECT_EQ(guided->sprMissileAimed->color(), on);
    // The payload names the own player and the shell type as an integer. Firing this missile ends
    // the launch request, so the mark returns to its inactive colour.
    EventInfo_IIIV used(battle->myPlayerId, static_cast<std::int32_t>(ShellType::Missile_SACLOS), 0, {});
    Dispatcher::SendLocalEvent(EventId::SecondaryWeaponUsed, &used);
    EXPECT_EQ(guided->sprMissileAimed->color(), off);
}

}  // namespace
