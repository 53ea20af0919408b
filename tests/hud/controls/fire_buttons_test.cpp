/*
 * Drives the fire buttons from two ends, simulated touches and the state of the own vehicle's
 * weapons, with dispatcher events in both, and checks the colours, icons, timers and input
 * elements that result. A button is built on an inactive object, gets its fields, and is then
 * activated. The touch tests press it with finger 0 and run a frame so that the input is seen. The
 * readout tests set a weapon's progress by hand and let the button read it in the next frame.
 * Several tests also send events for another player, shell type or payload, which must change
 * nothing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/controls/fire_button_colors.h"
#include "src/hud/controls/fire_button_icons.h"
#include "src/hud/controls/fire_button_reload_readouts.h"
#include "src/hud/controls/fire_button_yvh.h"
#include "src/core/routine_helper.h"
#include "src/hud/vehicle_hud_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/weapon.h"
#include "tests/hud/hud_tree.h"
#include "tests/hud/touch_hud.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

constexpr engine::Vector2 kFireAt{800.0f, 150.0f};
constexpr engine::Color kFireNormal{1.0f, 1.0f, 1.0f, 1.0f};
// The colours differ from one another so that a check can tell which look was painted. The
// blinking tests reuse this one as the alert colour and kReloading as the inactive colour.
constexpr engine::Color kNormalPushed{0.8f, 0.8f, 0.8f, 1.0f};
constexpr engine::Color kReloading{0.5f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kReloadingPushed{0.3f, 0.0f, 0.0f, 1.0f};

void Reloaded(ShellType type) {
    EventInfo_I info(static_cast<std::int32_t>(type));
    Dispatcher::SendLocalEvent(EventId::WeaponReloaded, &info);
}

class FireButtonTest : public kr_test::TouchHud {
protected:
    // A button of member T on a touch item at `kFireAt`, with its sprite, of the shell type.
    template <class T>
    T* Make(ShellType type = ShellType::Usual) {
        ui::UIItem* item = ButtonAt("Fire", kFireAt);
        // Left inactive on return, so the caller can still set colours and icons; each test has to
        // activate the button itself.
        item->gameObject()->SetActive(false);
        T* button = item->gameObject()->template AddComponent<T>();
        button->fireButton = item;
        button->sprFireButton = item->gameObject()->template AddComponent<ui::Sprite>();
        button->shellType = type;
        return button;
    }
    // The touch takes effect only in the next frame, so both helpers run one before the test
    // looks.
    void Press() {
        Touch(0, kFireAt);
        Frame();
    }
    void Release() {
        Lift(0);
        Frame();
    }
};

// A reload does not block the input element: the press still reads as held, and the release ends
// it without clearing the reload mark.
TEST_F(FireButtonTest, TheElementOfTheShellTypeFollowsTheTouchAlsoDuringAReload) {
    FireButtonBase* button = Make<FireButtonBase>(ShellType::MachineGun);
    button->gameObject()->SetActive(true);
    button->SimulateReloading();
    Press();
    EXPECT_TRUE(ButtonById(7)) << "element 7 is the machine gun's";
    EXPECT_FALSE(Button("Fire Usual"));
    Release();
    EXPECT_FALSE(ButtonById(7));
    EXPECT_TRUE(button->IsReloading());
}

TEST_F(FireButtonTest, OnlyTheReloadOfItsOwnShellTypeClearsTheMarkAndTheLook) {
    FireButtonZK* button = Make<FireButtonZK>();
    button->normalColor = kFireNormal;
    button->reloadingColor = kReloading;
    button->gameObject()->SetActive(true);
    button->SimulateReloading();
    // Painted by hand, so the wrong shell's event can be seen to leave the colour alone and the
    // right one to restore the normal colour.
    button->sprFireButton->SetColor(kReloading);
    Reloaded(ShellType::Missile_SACLOS);
    EXPECT_TRUE(button->IsReloading());
    EXPECT_EQ(button->sprFireButton->color(), kReloading);
    Reloaded(ShellType::Usual);
    EXPECT_FALSE(button->IsReloading());
    EXPECT_EQ(button->sprFireButton->color(), kFireNormal);
}

TEST_F(FireButtonTest, DeactivatedWhileHeldItsElementReadsReleased) {
    FireButtonBase* button = Make<FireButtonBase>();
    button->gameObject()->SetActive(true);
    Press();
    ASSERT_TRUE(Button("Fire Usual"));
    // The finger is still down here, so it is the deactivation and not a lift that has to release
    // the element. Otherwise the weapon would go on reading a held trigger.
    button->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(Button("Fire Usual"));
}

TEST_F(FireButtonTest, TheVehicleReachesTheButtonOfItsShellTypeThroughTheInterface) {
    FireButtonBase* button = Make<FireButtonBase>();
    button->gameObject()->SetActive(true);
    engine::GameObject* gui = engine::GameObject::Create("OtherGUI");
    // Inactive until its button list is filled. The link below is given no pointer, so it has to
    // find the button through this interface object.
    gui->SetActive(false);
    gui->AddComponent<BattleGUI>()->fireButtons = {button};
    gui->SetActive(true);
    VehicleHudLink link;
    link.SimulateReloading(ShellType::Usual);
    // No button has this type, so the call must pass without effect, and the mark checked next
    // comes from the call before it.
    link.SimulateReloading(ShellType::IRCM);
    EXPECT_TRUE(button->IsReloading());
    EXPECT_FALSE(link.FireButtonPressed(ShellType::Usual));
    Press();
    EXPECT_TRUE(link.FireButtonPressed(ShellType::Usual));
    EXPECT_FALSE(link.FireButtonPressed(ShellType::IRCM)) << "no button of that type";
}

// The colour on a press, with and without a reload, and after the release.
TEST_F(FireButtonTest, TheColourMembersPaintPressesByTheirRules) {
    // The two members differ only in a press without a reload: ZK shows its own pushed colour for
    // that, while CL uses the reloading pushed colour in both cases. After the release both return
    // to the colour of their reload state.
    const struct {
        const char* member;
        bool reloading;
        engine::Color pressed;
        engine::Color released;
    } cases[] = {
        {"ZK", false, kNormalPushed, kFireNormal},     {"ZK", true, kReloadingPushed, kReloading},
        {"CL", false, kReloadingPushed, kFireNormal},  {"CL", true, kReloadingPushed, kReloading},
    };
    for (const auto& c : cases) {
        FireButtonCL* button = std::string_view(c.member) == "ZK" ? Make<FireButtonZK>() : Make<FireButtonCL>();
        // Only the ZK member has this colour, so the field is out of reach through the CL pointer
        // that both share.
        if (auto* zk = dynamic_cast<FireButtonZK*>(button)) zk->normalPushedColor = kNormalPushed;
        button->normalColor = kFireNormal;
        button->reloadingColor = kReloading;
        button->reloadingPushedColor = kReloadingPushed;
        button->gameObject()->SetActive(true);
        if (c.reloading) button->SimulateReloading();
        Press();
        EXPECT_EQ(button->sprFireButton->color(), c.pressed) << c.member << c.reloading;
        Release();
        EXPECT_EQ(button->sprFireButton->color(), c.released) << c.member << c.reloading;
        // The next case puts a new button at the same point, so the old one must be gone before
        // the next touch.
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(FireButtonTest, ADolquayPressWhileTheWeaponMayNotBeUsedLeavesTheIcon) {
    FireButtonDQ* button = Make<FireButtonDQ>();
    button->sprIcon = kr_test::At(root, "Icon")->AddComponent<ui::Sprite>();
    button->sprIconNormalColor = kFireNormal;
    button->sprIconReloadingColor = kReloading;
    button->gameObject()->SetActive(true);
    EventInfo_B forbidden(false);
    Dispatcher::SendLocalEvent(EventId::CanUseWeapon, &forbidden);
    EXPECT_EQ(button->sprIcon->color(), kReloading);
    // A third colour, neither normal nor reloading, shows whether the press repaints the icon at
    // all: either repaint would replace it.
    button->sprIcon->SetColor(kNormalPushed);
    Press();
    EXPECT_EQ(button->sprIcon->color(), kNormalPushed) << "the press is not shown";
    Release();
    EventInfo_B allowed(true);
    Dispatcher::SendLocalEvent(EventId::CanUseWeapon, &allowed);
    EXPECT_EQ(button->sprIcon->color(), kFireNormal);
    EventInfo_I other(1);
    Dispatcher::SendLocalEvent(EventId::CanUseWeapon, &other);
    EXPECT_TRUE(button->CanUseWeapon) << "another payload is ignored";
}

// The own vehicle's weapons read by the Vyndral and Gorvint buttons.
class ReloadReadoutTest : public kr_test::VehicleTest {
protected:
    ReloadReadoutTest() {
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        // The vehicle is spawned as player 1 and the battle's own id is set to match, so events
        // naming player 1 count as the own vehicle's. Another id in a payload stands for somebody
        // else.
        vehicle = Spawn(1);
        battle->myPlayerId = 1;
        MakeMine(vehicle);
        weapon = std::make_shared<Weapon>(*vehicle, ShellType::Missile_SACLOS);
        // The vehicle and the fixture share this weapon, so progress set through the fixture's
        // pointer is what the buttons read from the vehicle.
        vehicle->weapons[ShellType::Missile_SACLOS] = weapon;
    }

    static void Aimed(EventId id, std::int32_t playerId, bool aimed) {
        EventInfo_IB info(playerId, aimed);
        Dispatcher::SendLocalEvent(id, &info);
    }
    template <class T>
    T* MakeBlinking() {
        engine::GameObject* object = engine::GameObject::Create("Fire");
        object->SetActive(false);
        T* button = object->AddComponent<T>();
        button->shellType = ShellType::Missile_SACLOS;
        button->sprFireButton = object->AddComponent<ui::Sprite>();
        button->normalColor = kFireNormal;
        button->inactiveColor = kReloading;
        object->SetActive(true);
        return button;
    }

    kr_test::TestVehicle* vehicle = nullptr;
    std::shared_ptr<Weapon> weapon;
};

// Two near misses come first: the right event for player 2, then another event for player 1. After
// the real one, the samples at about 0.01, 0.41 and 0.81 s read normal, inactive and normal again.
TEST_F(ReloadReadoutTest, TheYorvathButtonBlinksWhileTheOwnMissileHoldsItsTarget) {
    auto* button = MakeBlinking<FireButtonYVH>();
    EXPECT_EQ(button->sprFireButton->color(), kReloading);
    Aimed(EventId::SACLOSAimed, 2, true);
    Aimed(EventId::TargetAimed, 1, true);
    Frames(1);
    EXPECT_EQ(button->sprFireButton->color(), kReloading) << "another vehicle or event";
    Aimed(EventId::SACLOSAimed, 1, true);
    Frames(1, 0.01f);
    EXPECT_EQ(button->sprFireButton->color(), kFireNormal);
    For(0.4f);
    EXPECT_EQ(button->sprFireButton->color(), kReloading);
    For(0.4f);
    EXPECT_EQ(button->sprFireButton->color(), kFireNormal);
    Aimed(EventId::SACLOSAimed, 1, false);
    For(1.0f);
    EXPECT_EQ(button->sprFireButton->color(), kReloading) << "stopped";
}

TEST_F(ReloadReadoutTest, TheVyndralButtonBlinksOnlyWhileItsMissileIsReady) {
    auto* button = MakeBlinking<FireButtonVY>();
    weapon->SetReloadingProgress(0.5f);
    Aimed(EventId::SACLOSAimed, 1, true);
    For(1.0f);
    EXPECT_EQ(button->sprFireButton->color(), kReloading) << "waits for the missile";
    // The aim event is not sent again, so the button must have remembered the aim while the
    // missile was reloading and start blinking once it is ready.
    weapon->SetReloadingProgress(1.0f);
    weapon->SetIsReloaded(true);
    Frames(2, 0.01f);
    EXPECT_EQ(button->sprFireButton->color(), kFireNormal);
}

TEST_F(ReloadReadoutTest, TheGorvintButtonBlinksTheMissileUntilTheOwnLaunch) {
    Join(false);
    // Set again after joining the room, so that the own id still matches the vehicle spawned as
    // player 1.
    battle->myPlayerId = 1;
    engine::GameObject* object = engine::GameObject::Create("FireGVT");
    object->SetActive(false);
    auto* button = object->AddComponent<FireButtonGVT>();
    button->sprMachineGunIcon = kr_test::At(object, "MachineGun")->AddComponent<ui::Sprite>();
    button->sprMissileIcon = kr_test::At(object, "Missile")->AddComponent<ui::Sprite>();
    button->sprBg = object->AddComponent<ui::Sprite>();
    button->normalColor = kFireNormal;
    button->inactiveColor = kReloading;
    button->alertColor = kNormalPushed;
    object->SetActive(true);
    EventInfo_B required(true);
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunchRequired, &required);
    Frames(1, 0.01f);
    EXPECT_TRUE(button->sprMissileIcon->gameObject()->activeSelf());
    EXPECT_FALSE(button->sprMachineGunIcon->gameObject()->activeSelf());
    For(0.1f, 0.01f);
    EXPECT_EQ(button->sprBg->color(), kNormalPushed);

    EventInfo_IIIV otherShell(1, static_cast<std::int32_t>(ShellType::Usual), 0, {});
    Dispatcher::SendLocalEvent(EventId::SecondaryWeaponUsed, &otherShell);
    // The payload equals the one that ends the alert below; only its sender differs. The button
    // therefore has to go by where the event came from, not just by the player id inside it.
    FromPeer(EventId::SecondaryWeaponUsed, EventInfo_IIIV(1, static_cast<std::int32_t>(ShellType::Missile_SACLOS), 0, {}));
    EXPECT_TRUE(button->sprMissileIcon->gameObject()->activeSelf()) << "another shell, or a peer naming the own id";

    EventInfo_IIIV launched(1, static_cast<std::int32_t>(ShellType::Missile_SACLOS), 0, {});
    Dispatcher::SendLocalEvent(EventId::SecondaryWeaponUsed, &launched);
    For(0.3f, 0.01f);
    EXPECT_TRUE(button->sprMachineGunIcon->gameObject()->activeSelf());
    EXPECT_FALSE(button->sprMissileIcon->gameObject()->activeSelf());
    EXPECT_EQ(button->sprBg->color(), kFireNormal);
}

TEST_F(ReloadReadoutTest, TheVyndralBarShowsTheReloadAndIsEmptyWhenLoaded) {
    engine::GameObject* object = engine::GameObject::Create("FireVY");
    object->SetActive(false);
    auto* button = object->AddComponent<FireButtonVY>();
    button->shellType = ShellType::Missile_SACLOS;
    auto* bar = kr_test::At(object, "Bar")->AddComponent<ProgressBar>();
    bar->fillerSliced = kr_test::At(object, "Bar/Filler")->AddComponent<ui::SlicedSprite>();
    button->bar = bar;
    object->SetActive(true);
    weapon->SetReloadingProgress(0.4f);
    // A frame of zero length lets the button read the weapon without time passing, so the reload
    // stays exactly at the value set. The timer tests do the same.
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(bar->Percentage(), 0.4f);
    EXPECT_EQ(button->ActualState(), ButtonState::Reloading);
    weapon->SetReloadingProgress(1.0f);
    weapon->SetIsReloaded(true);
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(bar->Percentage(), 0.0f);
    EXPECT_EQ(button->ActualState(), ButtonState::Active);
    // The weapon is still loaded here, so State() follows the mark set by this call, while
    // ActualState() above followed the weapon.
    button->SimulateReloading();
    EXPECT_EQ(button->State(), ButtonState::Reloading);
}

// The time left is (1 - progress) * 10 s. At 0.74 that is 2.6, shown as 3; at 0.75 it is 2.5, a
// tie that goes to the even 2, where rounding halves up would show 3.
TEST_F(ReloadReadoutTest, TheGorvintTimerCountsWholeSecondsHalvesToEvenAndHidesWhenReady) {
    engine::GameObject* object = engine::GameObject::Create("FireGVT");
    object->SetActive(false);
    auto* button = object->AddComponent<FireButtonGVT>();
    button->lblTimer = kr_test::At(object, "Timer")->AddComponent<ui::TextMesh>();
    object->SetActive(true);
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0.74f, "3"}, {0.75f, "2"}};  // 2.6 s and 2.5 s of a 10 s reload
    for (const auto& c : cases) {
        weapon->SetReloadingProgress(c.progress);
        Frames(1, 0.0f);
        EXPECT_EQ(button->lblTimer->text(), c.text) << c.progress;
        EXPECT_TRUE(button->lblTimer->gameObject()->activeSelf());
    }
    weapon->SetIsReloaded(true);
    Frames(1, 0.0f);
    EXPECT_FALSE(button->lblTimer->gameObject()->activeSelf());
}

// The Gorvint decoy button over a 10 s decoy reload.
class DecoyButtonTest : public ReloadReadoutTest {
protected:
    DecoyButtonTest() {
        // Six shots a minute give 60 / 6 = 10 s for a reload, on which the timer texts below
        // depend. It is set before the weapon is built from the vehicle.
        vehicle->data->ircmRof = 6.0f;
        decoy = std::make_shared<Weapon>(*vehicle, ShellType::IRCM);
        vehicle->weapons[ShellType::IRCM] = decoy;
        engine::GameObject* object = engine::GameObject::Create("IRCM");
        object->SetActive(false);
        button = object->AddComponent<IRCMButtonGVT>();
        button->shellType = ShellType::IRCM;
        button->lblTimer = kr_test::At(object, "Timer")->AddComponent<ui::TextMesh>();
        button->sprIRCMIcon = kr_test::At(object, "Icon")->AddComponent<ui::Sprite>();
        button->sprBg = object->AddComponent<ui::Sprite>();
        button->additionalElementsWrapper = kr_test::At(object, "Alert");
        button->normalColor = kFireNormal;
        button->inactiveColor = kReloading;
        button->alertColor = kNormalPushed;
        object->SetActive(true);
    }
    static void Required(bool required) {
        EventInfo_B info(required);
        Dispatcher::SendLocalEvent(EventId::IRCMLaunchRequired, &info);
    }
    bool AlertShown() const { return button->additionalElementsWrapper->activeSelf(); }

    std::shared_ptr<Weapon> decoy;
    IRCMButtonGVT* button = nullptr;
};

TEST_F(DecoyButtonTest, TheTimerShowsTheNearestWholeSecondWithHalvesToEvenAndHidesWhenReady) {
    // Called without a button: it finds the decoy through the own vehicle and must not return the
    // missile, which the vehicle also carries.
    EXPECT_EQ(IRCMButtonGVT::GetWeapon(), decoy.get());
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0.26f, "7"}, {0.24f, "8"}, {0.35f, "6"}};  // 7.4 s, 7.6 s and 6.5 s left
    for (const auto& c : cases) {
        decoy->SetReloadingProgress(c.progress);
        decoy->SetIsReloaded(false);
        Frames(1, 0.0f);
        EXPECT_EQ(button->lblTimer->text(), c.text) << c.progress;
        EXPECT_TRUE(button->lblTimer->gameObject()->activeSelf());
    }
    decoy->SetIsReloaded(true);
    Frames(1, 0.0f);
    EXPECT_FALSE(button->lblTimer->gameObject()->activeSelf());
}

// The blink starts in the resting phase and changes every 0.1 s, so the samples at 0.01, 0.11 and
// 0.21 s read resting, alert and resting. Colour and extra elements switch together.
TEST_F(DecoyButtonTest, AThreatBlinksTheButtonInTenthsUntilAFlareLeavesOrTheThreatEnds) {
    EXPECT_EQ(button->sprBg->color(), kReloading);
    Required(true);
    Frames(1, 0.01f);
    EXPECT_EQ(button->sprBg->color(), kReloading);
    EXPECT_FALSE(AlertShown());
    For(0.1f, 0.01f);
    EXPECT_EQ(button->sprBg->color(), kNormalPushed) << "the alert phase";
    EXPECT_TRUE(AlertShown());
    For(0.1f, 0.01f);
    EXPECT_EQ(button->sprBg->color(), kReloading);
    EXPECT_FALSE(AlertShown());

    Dispatcher::SendLocalEvent(EventId::IRCMLaunched);
    // This sample falls 0.71 s after the threat began, which would be an alert phase if the
    // blinking had gone on, so the resting look shows that it stopped.
    For(0.5f, 0.01f);
    EXPECT_EQ(button->sprBg->color(), kReloading) << "a launched flare stops the blinking";
    EXPECT_FALSE(AlertShown());
    EXPECT_TRUE(button->IsLaunchRequired()) << "until the next notice";

    Required(true);
    // Leaves the button in its alert phase, between 0.1 and 0.2 s, so the end of the threat has a
    // lit button to put back to rest.
    For(0.15f, 0.01f);
    Required(false);
    For(0.5f, 0.01f);
    EXPECT_EQ(button->sprBg->color(), kReloading);
    EXPECT_FALSE(AlertShown());
}

}  // namespace
