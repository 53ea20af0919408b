// The Ugrastan sight, the own bars and the flash in a battle: this client and a scripted peer in
// the test room, each with a tank, and the title's interface tree.
#include "src/hud/shell/module_gun_sight_ug.h"

#include <gtest/gtest.h>

#include "platform/net/scripted_peer.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/controls/damage_effect_screen.h"
#include "src/hud/indicators/self_tank_progress_bars.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/weapons/weapon.h"
#include "platform/net/custom_types.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;
using kr_test::TestVehicle;

// Builds both tanks first and the interface tree after them, and stops short of making the tank
// this client's own. Each test calls MakeMine itself, because that entry is the moment at which
// the HUD becomes ready.
class UgrastanHudTest : public kr_test::VehicleTest {
protected:
    UgrastanHudTest() {
        net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                                &Dispatcher::NetEventAdapter::DeserializeAdapter);
        // The flag is static and the lesson test clears it, so it is set again for each test.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        Join(true);  // the peer is the master: its events pass the battle's own guard
        me = Spawn(battle->myPlayerId);
        enemy = Spawn(peer->Actor(), 1, "", peer->Actor());
        me->weapons[ShellType::Usual] = std::make_shared<Weapon>(*me, ShellType::Usual);
        // The maximum is set on the vehicle and in its data, and the armor is filled to it, so the
        // bar starts at 600 / 600 = 1.
        me->SetMaxArmor(600);
        me->data->maxArmor = 600;
        me->SetArmor(600);
        // At a ratio of 1 a hit of 150 takes exactly 150 armor, which the sums in the damage test
        // rely on.
        me->data->takenDamageRatio = 1.0f;
        me->m_isInitialized = true;
        me->Subscriptions();  // the set-up's late step: the tank takes hits
        // The yardstick for the flash colour: the test's hits of 150 are above this firepower.
        enemy->data->attack = 100;

        root = engine::GameObject::Create("BattleGUI");
        root->SetActive(false);  // everything wakes once its settings are in
        status = At(root, "SpriteCamera/Anchor (LowerCenter)/lblStatusBar")->AddComponent<ui::TextMesh>();
        engine::GameObject* module = At(root, "SpriteCamera/GunSight");
        engine::GameObject* sightWrapper = At(root, "SpriteCamera/GunSight/Wrapper");
        sightWrapper->SetActive(false);
        engine::GameObject* braces = At(root, "SpriteCamera/GunSight/Wrapper/Sight");
        left = At(root, "SpriteCamera/GunSight/Wrapper/Sight/Left")->AddComponent<ui::Sprite>();
        right = At(root, "SpriteCamera/GunSight/Wrapper/Sight/Right")->AddComponent<ui::Sprite>();
        // The braces rest at 30 on either side. The height of 5 is there to show that the spread
        // moves them sideways only.
        left->transform()->SetLocalPosition({-30.0f, 5.0f, 0.0f});
        right->transform()->SetLocalPosition({30.0f, 5.0f, 0.0f});
        frame = At(root, "SpriteCamera/GunSight/Lock/Frame")->AddComponent<ui::SlicedSprite>();
        sight = module->AddComponent<Module_GunSightUG>();
        sight->wrapper = sightWrapper->AddComponent<StateEventSender>();
        sight->gunsightWrapper = braces;
        sight->leftBrace = left;
        sight->rightBrace = right;
        sight->targetLockGunsightWrapper = At(root, "SpriteCamera/GunSight/Lock");
        sight->targetLockGunsight = frame;
        // The lock frame may not become smaller than this, however small the target is on screen.
        sight->minTargetLockGunsightSize = {120.0f, 80.0f};
        bars = At(root, "SpriteCamera/Bars")->AddComponent<SelfTankProgressBars>();
        bars->armorProgressBar = At(root, "SpriteCamera/Bars/Armor")->AddComponent<ProgressBar>();
        flash = At(root, "SpriteCamera/Flash")->AddComponent<DamageEffectScreen>();
        flash->sprDamageEffectScreen = At(root, "SpriteCamera/Flash/Sprite")->AddComponent<ui::SlicedSprite>();
        // A colour of its own for the strongest flash, so that a test can tell from the end colour
        // that this one was chosen.
        flash->maxEndColor = engine::Color::red();
        gui = root->AddComponent<BattleGUI>();
        root->SetActive(true);
        Frames(1);
    }

    // Dispatcher event `id` from the peer to this client.
    void PeerSends(EventId id, net::ObjectArray objects) {
        // Packs the event as the dispatcher's own network form, id and payload in one adapter, and
        // raises it under the dispatcher's event code. It so arrives by the network path and meets
        // the checks on remote senders, which a local send would not show.
        const net::Value event = net::CustomTypes::Make(Dispatcher::NetEventAdapter(
            static_cast<std::int32_t>(id), std::make_shared<EventInfo_U>(std::move(objects))));
        net::RaiseEventOptions toMe;
        toMe.TargetActors = {battle->myPlayerId};
        peer->RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, event, toMe);
    }

    TestVehicle* me = nullptr;
    TestVehicle* enemy = nullptr;
    engine::GameObject* root = nullptr;
    ui::TextMesh* status = nullptr;
    ui::Sprite* left = nullptr;
    ui::Sprite* right = nullptr;
    ui::SlicedSprite* frame = nullptr;
    Module_GunSightUG* sight = nullptr;
    SelfTankProgressBars* bars = nullptr;
    DamageEffectScreen* flash = nullptr;
    BattleGUI* gui = nullptr;
};

TEST_F(UgrastanHudTest, TheOwnTanksEntryReadiesTheHudAndItsGunLineCarriesTheStaticSight) {
    // Activating the tree is not enough: the HUD finds its sight at once but counts as ready only
    // after the own tank's entry.
    EXPECT_FALSE(BattleGUI::IsInitialized());
    EXPECT_EQ(gui->iGunSight(), sight);
    EXPECT_FALSE(sight->IsActive());
    bool ready = false;
    struct Probe {
        bool* ready;
        void On(EventId, EventInfo*) { *ready = true; }
    } probe{&ready};
    // Subscribed before MakeMine, since the event is sent during that call and would otherwise be
    // missed.
    Dispatcher::Subscribe(EventId::BattleGUIIntialized, {&probe, &Probe::On}, 3);
    MakeMine(me);
    EXPECT_TRUE(BattleGUI::IsInitialized());
    EXPECT_TRUE(ready);
    EXPECT_TRUE(sight->IsActive()) << "the lesson is done: shown at the entry";
    Dispatcher::Send(EventId::TankJoinedBattle, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(status->gameObject()->activeSelf()) << "the battle clears the connection text";

    // A point 2000 units straight ahead of the tank. The sight's wrapper is expected at exactly
    // this point, with no conversion or smoothing.
    const engine::Vector3 gunLine = me->transform()->position() + engine::Vector3::forward() * 2000.0f;
    UpwardLink<VehicleHudServices>::Get().ShowStaticGunSight(gunLine);
    EXPECT_EQ(sight->gunsightWrapper->transform()->position(), gunLine);
    // Hiding switches off the object that holds the braces, not the module, and lasts until the
    // next static call switches it on again.
    BattleGUI::HideGunSight();
    EXPECT_FALSE(sight->gunsightWrapper->activeSelf());
    UpwardLink<VehicleHudServices>::Get().ShowStaticGunSight(gunLine);
    EXPECT_TRUE(sight->gunsightWrapper->activeSelf()) << "the next static call shows it again";
}

TEST_F(UgrastanHudTest, TheBracesSpreadAtAShotAndCloseInWithTheReload) {
    MakeMine(me);
    Weapon& gun = *me->weapons[ShellType::Usual];
    // Pairs of reload progress and expected distance from the middle. Against the rest position of
    // 30 the braces stand 40 further out right after a shot (70) and 20 further out at half reload
    // (50), where they still are at full reload. The first entry names its type so that the list
    // can be deduced.
    for (const auto& [reload, x] : {std::pair{0.0f, 70.0f}, {0.5f, 50.0f}, {1.0f, 50.0f}}) {
        gun.SetReloadingProgress(reload);
        // The braces are placed by the frame update, so a new reload value shows only after a
        // frame has run.
        Frames(1);
        EXPECT_FLOAT_EQ(left->transform()->localPosition().x, -x) << reload;
        EXPECT_FLOAT_EQ(right->transform()->localPosition().x, x) << reload;
        EXPECT_FLOAT_EQ(right->transform()->localPosition().y, 5.0f);
    }
}

TEST_F(UgrastanHudTest, TargetAimedSwitchesTheFaceAndTheStaticCallLeavesAnAimedSight) {
    MakeMine(me);
    // The payload holds the shooter, the target and whether the aim is on; the sight follows it
    // only when the shooter is this client.
    EventInfo_IIB aimed(battle->myPlayerId, enemy->data->playerId, true);
    Dispatcher::SendLocalEvent(EventId::TargetAimed, &aimed);
    EXPECT_EQ(sight->State(), Module_GunSightUG::States::Target);
    // Parked at a known spot, so that any move by the static call below would show.
    sight->gunsightWrapper->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    UpwardLink<VehicleHudServices>::Get().ShowStaticGunSight({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(sight->gunsightWrapper->transform()->position(), (engine::Vector3{5.0f, 5.0f, 0.0f}));
    // Shooter and target swapped, with the aim off: if the sight did not compare the shooter, this
    // would drop it out of the target state.
    EventInfo_IIB other(enemy->data->playerId, battle->myPlayerId, false);
    Dispatcher::SendLocalEvent(EventId::TargetAimed, &other);
    EXPECT_EQ(sight->State(), Module_GunSightUG::States::Target) << "another shooter's aim";
    // The same payload with the aim off releases the sight, and the static call may move it again.
    aimed.bool1 = false;
    Dispatcher::SendLocalEvent(EventId::TargetAimed, &aimed);
    UpwardLink<VehicleHudServices>::Get().ShowStaticGunSight({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(sight->gunsightWrapper->transform()->position(), (engine::Vector3{100.0f, 0.0f, 0.0f}));
}

TEST_F(UgrastanHudTest, TheLockFrameTakesThePeersScreenBoxAtLeastItsMinimumSize) {
    MakeMine(me);
    EventInfo_IB lock(enemy->data->playerId, true);
    Dispatcher::SendLocalEvent(EventId::TargetLockChanged, &lock);
    ASSERT_EQ(sight->LockedTarget(), enemy);
    EXPECT_TRUE(sight->targetLockGunsightWrapper->activeSelf());
    // The target is taken at the event, but the frame's size and place are checked after an
    // update.
    Frames(1);
    const engine::Bounds box = enemy->GetEntireAimBounds();
    // The frame is twice the half-size of the target's box, with the minimum applied to each axis
    // by itself. A half-width of 45 gives 90 and is raised to 120, while one of 70 gives 140 and
    // stays.
    EXPECT_FLOAT_EQ(frame->dimensions.x, std::max(2.0f * box.extents.x, 120.0f));
    EXPECT_FLOAT_EQ(frame->dimensions.y, std::max(2.0f * box.extents.y, 80.0f));
    EXPECT_FLOAT_EQ(sight->targetLockGunsightWrapper->transform()->position().x, box.center.x);

    // No tank has the id 777. The flag still says locked, so it is the failed lookup alone that
    // must clear the target and hide the frame.
    EventInfo_IB gone(777, true);
    Dispatcher::SendLocalEvent(EventId::TargetLockChanged, &gone);
    EXPECT_EQ(sight->LockedTarget(), nullptr);
    EXPECT_FALSE(sight->targetLockGunsightWrapper->activeSelf()) << "an id out of the table clears the lock";
}

TEST_F(UgrastanHudTest, ThePeersHitsLowerTheOwnBarAndFlashWhileItsClaimOnTheOwnTankIsRefused) {
    MakeMine(me);
    EXPECT_FLOAT_EQ(bars->armorProgressBar->Percentage(), 1.0f);
    // Three hits of 150 take 600 down to 150, and 150 / 600 is the 0.25 expected of the bar.
    for (int shot = 0; shot < 3; ++shot) {
        PeerSends(EventId::ShellHit, {net::Value(battle->myPlayerId), net::Value(std::int32_t{150}),
                                      net::Value(peer->Actor()), net::Value(std::int32_t{0}), net::Value(std::int32_t{1}),
                                      net::Value(engine::Vector3{})});
    }
    // Gives the peer's events time to arrive; nothing sent over the network is applied before
    // this.
    Run(0.1);
    ASSERT_EQ(me->Armor(), 150);
    EXPECT_FLOAT_EQ(bars->armorProgressBar->Percentage(), 0.25f);
    EXPECT_TRUE(flash->IsFading()) << "the flash follows the hits";
    EXPECT_EQ(flash->EndColor(), engine::Color::red()) << "a hit above the attacker's firepower";

    // The armor is refilled first, because the bar is expected to read the tank's present armor
    // when the respawn event comes.
    me->SetArmor(600);
    EventInfo_I respawned(battle->myPlayerId);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &respawned);
    EXPECT_FLOAT_EQ(bars->armorProgressBar->Percentage(), 1.0f);

    // Lets the first flash run out. If it were still fading, the check after the refused event
    // would say nothing.
    For(3.0f);
    ASSERT_FALSE(flash->IsFading());
    // A well-formed claim of 50 damage to this client's tank, sent by the peer. Even as master it
    // may not announce damage for a tank it does not own, so no flash starts and an error is
    // logged.
    PeerSends(EventId::TankDamageApplied, {net::Value(battle->myPlayerId), net::Value(std::int32_t{50}),
                                           net::Value(peer->Actor()), net::Value(std::int32_t{0}),
                                           net::Value(engine::Vector3{})});
    Run(0.1);
    EXPECT_FALSE(flash->IsFading()) << "only this client speaks for its own tank";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "TankDamageApplied from player"));
}

}  // namespace

namespace {

TEST_F(UgrastanHudTest, InTheBattleLessonTheSightAppearsAtTheFirstShotOnly) {
    // Must come before MakeMine: whether the lesson is done decides if the sight is shown at the
    // entry.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    MakeMine(me);
    Frames(1);
    EXPECT_FALSE(sight->IsActive()) << "not at the entry";
    me->PrimaryFireIsOn = true;
    Frames(1);
    EXPECT_TRUE(sight->IsActive());
    // Hidden by hand while the trigger is still held. The sight must stay hidden on the next
    // frame, so the first shot shows it once and does not force it on for as long as fire is held.
    sight->SetActive(false);
    Frames(1);
    EXPECT_FALSE(sight->IsActive()) << "once";
}

}  // namespace
