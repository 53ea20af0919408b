// The fire buttons that read the own vehicle's weapon every frame: `FireButtonVY` (Vyndral) fills
// its bar with the weapon's reload progress and shows an empty bar while the weapon is loaded;
// `FireButtonGVT` (Gorvint) counts the guided missile's reload down on its label, in whole seconds
// (halves to the even neighbour), and hides the label once the missile is ready. Without an own
// vehicle both do nothing. Both blink on the global routine runner: the Vyndral button, with the
// guidance sound, while its ready missile holds a target (`SACLOSAimed`); the Gorvint button while
// a launch is asked for (`SACLOSLaunchRequired`), until the own missile leaves
// (`SecondaryWeaponUsed`). `IRCMButtonGVT` (Gorvint) is the decoy button: it feeds "Launch IRCM",
// counts the decoy's reload down the same way and blinks while a missile threatens the own
// helicopter with a decoy ready (`IRCMLaunchRequired`), until a decoy leaves (`IRCMLaunched`).
// Components; main thread only.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine_scheduler.h"
#include "src/hud/controls/consumable_button_state.h"
#include "src/hud/controls/fire_button_base.h"

class ProgressBar;
class Weapon;
namespace ui {
class TextMesh;
}

class FireButtonVY : public FireButtonBase {
public:
    static constexpr float BLINKING_FREQUENCY = 0.4f;

    engine::Ref<ProgressBar> bar;
    engine::Color normalColor;
    engine::Color inactiveColor;

    // `Reloading` while the own weapon of the shell type is not ready, else `Active`.
    ButtonState ActualState() const;
    ButtonState State() const { return state; }
    void SetState(ButtonState value) { state = value; }

    void SimulateReloading() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSACLOSAimed(EventId id, EventInfo* info);
    engine::Routine Blink();

    ButtonState state = ButtonState::Active;
    engine::RoutineHandle blinkingRoutine;
    bool blinkStarted = false;
};

class FireButtonGVT : public FireButtonBase {
public:
    static constexpr float BLINKING_FREQUENCY = 0.1f;

    engine::Ref<ui::TextMesh> lblTimer;
    engine::Ref<ui::BaseSprite> sprMachineGunIcon;
    engine::Ref<ui::BaseSprite> sprMissileIcon;
    engine::Ref<ui::BaseSprite> sprBg;
    engine::Color normalColor;
    engine::Color inactiveColor;
    engine::Color alertColor;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSACLOSLaunchRequired(EventId id, EventInfo* info);
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);
    // Stops the blink and shows the machine gun.
    void ShowMachineGun();
    engine::Routine Blink();

    engine::RoutineHandle blinkingRoutine;
    bool blinkStarted = false;
    bool launchRequired = false;
    // The label's text is set only when the count changes.
    int shownSeconds = -1;
};

class IRCMButtonGVT : public FireButtonBase {
public:
    static constexpr float BLINKING_FREQUENCY = 0.1f;

    engine::Ref<ui::TextMesh> lblTimer;
    engine::Ref<ui::BaseSprite> sprIRCMIcon;
    engine::Ref<ui::BaseSprite> sprBg;
    engine::Ref<engine::GameObject> additionalElementsWrapper;
    engine::Color normalColor;
    engine::Color inactiveColor;
    engine::Color alertColor;
    engine::Color pushedColor;

    // The own vehicle's decoy weapon, or null.
    static Weapon* GetWeapon();
    bool IsLaunchRequired() const { return ircmLaunchRequired; }
    void SetColor(engine::Color color);
    // The extra elements show only while a launch is wanted and both flags hold.
    void AdditionalWrapperSetActive(bool parentState, bool phase);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void FireButton_Down() override;
    void FireButton_Up() override;

private:
    void OnIRCMLaunchRequired(EventId id, EventInfo* info);
    void OnIRCMReloaded(EventId id, EventInfo* info);
    void OnIRCMLaunched(EventId id, EventInfo* info);
    void StopBlinking();
    void StartBlinking();
    engine::Routine Blinking();

    bool ircmLaunchRequired = false;
    engine::RoutineHandle blinkingRoutine;
    bool blinkStarted = false;
    int shownSeconds = -1;
};
