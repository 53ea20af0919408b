// The battle interface's buttons that open windows, each a module of the interface:
// - `Module_ButtonOpenBattleCommands` opens the quick commands; after an own command it is
//   unavailable for the command interval, its bar filling until it is available again. Handles
//   `OnStatTableChangeVisibility` and `BattleChatCommand` (priority 3) once the battle lesson is done.
// - `Module_ButtonOpenBattleSettings` opens the battle settings; shown at the own vehicle's entry and
//   while the stat table is hidden (`MainTankAppeared`, `OnStatTableChangeVisibility`, priority 3).
// - `Module_ButtonOpenBattleStats` opens the stat table: a click on a clickable item in its wrapper;
//   no platform needs it, so it starts hidden.
// Each from creation to destruction; the windows bind their own opening buttons (the quick
// commands' and the battle settings' `btn*` references). Main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/gui/widgets/interface_module_base.h"

class ActivatedUpDownButton;
class ProgressBar;
namespace ui {
class UIItem;
}

class Module_ButtonOpenBattleCommands : public InterfaceModuleBase {
public:
    engine::Ref<ActivatedUpDownButton> activationScript;
    engine::Ref<ProgressBar> delayProgressBar;
    float counter = 0.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
    void OnBattleChatCommand(EventId id, EventInfo* info);

    bool subscribed = false;
};

class Module_ButtonOpenBattleSettings : public InterfaceModuleBase {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
};

class Module_ButtonOpenBattleStats : public InterfaceModuleBase {
public:
    static bool IsNeededPlatformForShowingButton() { return false; }

    void Awake() override;
    void OnDestroy() override;
    // The button's click: the battle flow shows or hides the table to quit.
    void OnBtnOpenStatisticksInBattle(ui::UIItem* item);

private:
    void BindButtons(bool bind);
};
