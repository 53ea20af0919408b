/*
 * Turns the own weapon's reload and the guided-missile and decoy events into bars, countdowns and
 * blinking sprites. `Update` polls the weapon through `OwnWeapon`, while the event handlers start
 * and stop a blink routine that loops without end. That routine runs outside the component, so
 * each handler stops the old one before starting another, and `OnDestroy` stops it too. Handlers
 * also put the resting look back, because a routine can be stopped in either half of its blink.
 */
#include "src/hud/controls/fire_button_reload_readouts.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/wait_instructions.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/controls/own_aim_event.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

KR_DERIVED_COMPONENT(FireButtonVY, FireButtonBase, KR_FIELD(bar), KR_FIELD(normalColor), KR_FIELD(inactiveColor));
KR_DERIVED_COMPONENT(FireButtonGVT, FireButtonBase, KR_FIELD(lblTimer), KR_FIELD(sprMachineGunIcon),
                     KR_FIELD(sprMissileIcon), KR_FIELD(sprBg), KR_FIELD(normalColor), KR_FIELD(inactiveColor),
                     KR_FIELD(alertColor));
KR_DERIVED_COMPONENT(IRCMButtonGVT, FireButtonBase, KR_FIELD(lblTimer), KR_FIELD(sprIRCMIcon), KR_FIELD(sprBg),
                     KR_FIELD(additionalElementsWrapper), KR_FIELD(normalColor), KR_FIELD(inactiveColor),
                     KR_FIELD(alertColor), KR_FIELD(pushedColor));

namespace {

// The own vehicle's weapon of that shell type, or null.
Weapon* OwnWeapon(ShellType type) {
    const VehicleController* vehicle = BattleState::MyVehicle();
    return vehicle != nullptr ? vehicle->GetWeapon(type) : nullptr;
}

// An unassigned sprite is skipped, here and in `Paint`, so callers pass their references
// unchecked.
void Show(const engine::Ref<ui::BaseSprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

void Paint(const engine::Ref<ui::BaseSprite>& sprite, engine::Color color) {
    if (sprite) sprite->SetColor(color);
}

// The reload's remaining whole seconds (halves to the even neighbour) on `label` while `weapon`
// reloads; the label hides once it is ready. The text changes only with the count.
void ShowCountdown(ui::TextMesh* label, Weapon* weapon, int& shownSeconds) {
    if (weapon == nullptr || label == nullptr) return;
    const bool reloading = !weapon->IsReady();
    // 2.5 s left gives 2, 3.5 s gives 4, and 0.3 s gives 0 although the weapon is still reloading.
    const int seconds = engine::Mathf::RoundToInt(weapon->ReloadRemainingSeconds());
    // `shownSeconds` mirrors the label's text and is kept between reloads. It starts at -1, which
    // no count from zero up equals, so the first count is written.
    if (reloading && seconds != shownSeconds) {
        shownSeconds = seconds;
        label->SetText(std::to_string(seconds));
    }
    // Done after the text, so the label does not reappear with the count of an earlier reload.
    // `SetActive` is called only on a change.
    if (label->gameObject()->activeSelf() != reloading) label->gameObject()->SetActive(reloading);
}

}  // namespace

ButtonState FireButtonVY::ActualState() const {
    Weapon* weapon = OwnWeapon(shellType);
    // `&&` binds before `?:`, so a missing weapon counts as `Active`. The stored `state` is not
    // consulted.
    return weapon != nullptr && !weapon->IsReady() ? ButtonState::Reloading : ButtonState::Active;
}

void FireButtonVY::SimulateReloading() {
    FireButtonBase::SimulateReloading();
    // `Update` does not set this back; it changes through `SetState`. The bar is still drawn
    // meanwhile, since only `Disabled` stops it.
    state = ButtonState::Reloading;
}

void FireButtonVY::Awake() {
    FireButtonBase::Awake();
    Dispatcher::Subscribe(EventId::SACLOSAimed, {this, &FireButtonVY::OnSACLOSAimed}, Dispatcher::NORMAL_PRIORITY);
    Paint(sprFireButton, inactiveColor);
}

void FireButtonVY::OnDestroy() {
    FireButtonBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::SACLOSAimed, {this, &FireButtonVY::OnSACLOSAimed});
    // The routine paints through this component's members, so it must not outlive the component.
    if (blinkStarted) RoutineHelper::Stop(blinkingRoutine);
}

void FireButtonVY::OnSACLOSAimed(EventId, EventInfo* info) {
    const std::optional<bool> aimed = OwnAimEvent::Aimed(info);
    // No value leaves a running blink as it is, whereas false ends it and true restarts it.
    if (!aimed) return;
    // Stopping first keeps two routines from painting the same sprite. The old one may be caught
    // in its lit half with the clip playing, hence the repaint and the sound stop.
    if (blinkStarted) {
        RoutineHelper::Stop(blinkingRoutine);
        Paint(sprFireButton, inactiveColor);
        if (AudioDispatcher::IsPlaying(UIBattleSoundEnum::RocketGuidance)) AudioDispatcher::StopClip(UIBattleSoundEnum::RocketGuidance);
    }
    if (!*aimed) return;
    blinkingRoutine = RoutineHelper::Play(Blink());
    blinkStarted = true;
}

engine::Routine FireButtonVY::Blink() {
    while (true) {
        // Fetched again each round and not used after a wait, because the own vehicle may be gone
        // by then.
        Weapon* weapon = OwnWeapon(shellType);
        if (weapon == nullptr || !weapon->IsReady()) {
            // Without this yield the loop would spin inside one frame while the weapon reloads.
            // The sprite already rests in `inactiveColor`, as each full round ends with it.
            co_yield engine::NextFrame{};
            continue;
        }
        // Readiness and the clip are checked once per round of two waits, 0.4 + 0.4 = 0.8 s, so a
        // shot fired in mid-round still lets that round finish.
        if (!AudioDispatcher::IsPlaying(UIBattleSoundEnum::RocketGuidance)) AudioDispatcher::PlayClip(UIBattleSoundEnum::RocketGuidance);
        Paint(sprFireButton, normalColor);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
        Paint(sprFireButton, inactiveColor);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
    }
}

void FireButtonVY::Update() {
    if (state == ButtonState::Disabled || !bar) return;
    const Weapon* weapon = OwnWeapon(shellType);
    if (weapon == nullptr) return;
    const float progress = weapon->ReloadingProgress();
    // A progress of 0.75 is passed on as 0.75, but 1.0 becomes 0, so the bar drops to empty at the
    // moment the reload completes.
    bar->SetPercentage(progress >= 1.0f ? 0.0f : progress);
}

void FireButtonGVT::Awake() {
    FireButtonBase::Awake();
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &FireButtonGVT::OnSecondaryWeaponUsed},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SACLOSLaunchRequired, {this, &FireButtonGVT::OnSACLOSLaunchRequired},
                          Dispatcher::NORMAL_PRIORITY);
    Show(sprMachineGunIcon, true);
    Show(sprMissileIcon, false);
    Paint(sprBg, normalColor);
    Paint(sprMachineGunIcon, normalColor);
}

void FireButtonGVT::OnDestroy() {
    FireButtonBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &FireButtonGVT::OnSecondaryWeaponUsed});
    Dispatcher::Unsubscribe(EventId::SACLOSLaunchRequired, {this, &FireButtonGVT::OnSACLOSLaunchRequired});
    if (blinkStarted) RoutineHelper::Stop(blinkingRoutine);
}

void FireButtonGVT::OnSACLOSLaunchRequired(EventId, EventInfo* info) {
    // A local event of the own vehicle.
    const auto* required = dynamic_cast<const EventInfo_B*>(info);
    if (required == nullptr || Dispatcher::CurrentSender() != 0) return;
    launchRequired = required->bool1;
    // Runs for true as well: a repeated request ends the current blink before the next one starts.
    ShowMachineGun();
    if (!launchRequired) return;
    blinkingRoutine = RoutineHelper::Play(Blink());
    blinkStarted = true;
}

void FireButtonGVT::OnSecondaryWeaponUsed(EventId id, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    // `int1` is the shooter's player id and `int2` the shell type. Another player's shot, or an
    // own shot of another type, leaves the blink running.
    if (used == nullptr || used->int1 != BattleState::MyPlayerId() ||
        used->int2 != static_cast<std::int32_t>(ShellType::Missile_SACLOS) || !HudEventCheck::FromOwner(id, used->int1)) {
        return;
    }
    ShowMachineGun();
}

void FireButtonGVT::ShowMachineGun() {
    if (blinkStarted) RoutineHelper::Stop(blinkingRoutine);
    Show(sprMachineGunIcon, true);
    Show(sprMissileIcon, false);
    // Puts back the colours as well as the icons, because the blink may have left the background
    // in `alertColor`.
    Paint(sprMachineGunIcon, normalColor);
    Paint(sprBg, normalColor);
}

engine::Routine FireButtonGVT::Blink() {
    // The icons are swapped once, before the loop; `ShowMachineGun` swaps them back after stopping
    // the routine.
    Show(sprMissileIcon, true);
    Show(sprMachineGunIcon, false);
    while (true) {
        Paint(sprBg, inactiveColor);
        Paint(sprMissileIcon, inactiveColor);
        // Each phase lasts this long, so a full round takes 0.1 + 0.1 = 0.2 s, about five blinks a
        // second.
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
        Paint(sprBg, alertColor);
        Paint(sprMissileIcon, alertColor);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
    }
}

// The countdown follows the missile even while the machine gun icon is shown. Without a weapon the
// label stays as it was.
void FireButtonGVT::Update() { ShowCountdown(lblTimer.Get(), OwnWeapon(ShellType::Missile_SACLOS), shownSeconds); }

Weapon* IRCMButtonGVT::GetWeapon() { return OwnWeapon(ShellType::IRCM); }

void IRCMButtonGVT::SetColor(engine::Color color) {
    Paint(sprIRCMIcon, color);
    Paint(sprBg, color);
}

void IRCMButtonGVT::AdditionalWrapperSetActive(bool parentState, bool phase) {
    // With a launch required, (true, true) shows the wrapper and (true, false) hides it. (false,
    // false) hides it whatever the launch flag says, which is how the handlers reset it.
    if (engine::GameObject* wrapper = additionalElementsWrapper.Get()) wrapper->SetActive(ircmLaunchRequired && parentState && phase);
}

void IRCMButtonGVT::Awake() {
    FireButtonBase::Awake();
    Dispatcher::Subscribe(EventId::IRCMLaunchRequired, {this, &IRCMButtonGVT::OnIRCMLaunchRequired}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::WeaponReloaded, {this, &IRCMButtonGVT::OnIRCMReloaded}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::IRCMLaunched, {this, &IRCMButtonGVT::OnIRCMLaunched}, Dispatcher::NORMAL_PRIORITY);
    SetColor(inactiveColor);
}

void IRCMButtonGVT::OnEnable() {
    FireButtonBase::OnEnable();
    // A running blink is not stopped here; its next alert phase shows the wrapper again.
    AdditionalWrapperSetActive(false, false);
}

void IRCMButtonGVT::OnDisable() {
    FireButtonBase::OnDisable();
    AdditionalWrapperSetActive(false, false);
}

void IRCMButtonGVT::OnDestroy() {
    FireButtonBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::IRCMLaunchRequired, {this, &IRCMButtonGVT::OnIRCMLaunchRequired});
    Dispatcher::Unsubscribe(EventId::WeaponReloaded, {this, &IRCMButtonGVT::OnIRCMReloaded});
    Dispatcher::Unsubscribe(EventId::IRCMLaunched, {this, &IRCMButtonGVT::OnIRCMLaunched});
    StopBlinking();
}

void IRCMButtonGVT::Update() { ShowCountdown(lblTimer.Get(), GetWeapon(), shownSeconds); }

void IRCMButtonGVT::FireButton_Down() { Paint(sprBg, pushedColor); }

// During a blink this colour, like the pushed one, lasts only until the next phase repaints the
// background.
void IRCMButtonGVT::FireButton_Up() { Paint(sprBg, ircmLaunchRequired ? normalColor : inactiveColor); }

void IRCMButtonGVT::StopBlinking() {
    if (blinkStarted) RoutineHelper::Stop(blinkingRoutine);
    // Cleared so that a later call does not stop the same handle again.
    blinkStarted = false;
}

void IRCMButtonGVT::StartBlinking() {
    blinkingRoutine = RoutineHelper::Play(Blinking());
    blinkStarted = true;
}

void IRCMButtonGVT::OnIRCMLaunchRequired(EventId, EventInfo* info) {
    // A local event of the own helicopter.
    const auto* required = dynamic_cast<const EventInfo_B*>(info);
    if (required == nullptr || Dispatcher::CurrentSender() != 0) return;
    SetColor(inactiveColor);
    // Must be set before the blink starts, since `AdditionalWrapperSetActive` reads it in every
    // phase.
    ircmLaunchRequired = required->bool1;
    AdditionalWrapperSetActive(false, false);
    StopBlinking();
    if (ircmLaunchRequired) StartBlinking();
}

void IRCMButtonGVT::OnIRCMReloaded(EventId, EventInfo* info) {
    const auto* reloaded = dynamic_cast<const EventInfo_I*>(info);
    if (reloaded == nullptr || reloaded->int1 != static_cast<std::int32_t>(ShellType::IRCM)) return;
    Weapon* weapon = GetWeapon();
    // The event is matched by shell type only, so the own weapon itself is asked whether it is
    // ready.
    if (weapon == nullptr || !weapon->IsReady()) return;
    SetColor(inactiveColor);
    AdditionalWrapperSetActive(false, false);
    StopBlinking();
    // `OnIRCMLaunched` leaves `ircmLaunchRequired` set, so if no event has cleared it by the time
    // the decoy is reloaded, the blink resumes.
    if (ircmLaunchRequired) StartBlinking();
}

void IRCMButtonGVT::OnIRCMLaunched(EventId, EventInfo*) {
    // Stops the routine before resetting the look, so the resting colour and the hidden wrapper
    // stay in place.
    StopBlinking();
    SetColor(inactiveColor);
    AdditionalWrapperSetActive(false, false);
}

engine::Routine IRCMButtonGVT::Blinking() {
    while (true) {
        SetColor(inactiveColor);
        AdditionalWrapperSetActive(true, false);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
        SetColor(alertColor);
        AdditionalWrapperSetActive(true, true);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
    }
}
