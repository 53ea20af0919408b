// `Module_ConsumableButtons`: the consumable and super-weapon buttons of both layouts (touch, and
// keyboard and mouse). Shows the parts of the layout in use; when the own vehicle enters the battle
// (after the battle tutorial, at once in Vyndral) it switches off the buttons of an empty inventory,
// shows itself and binds every remaining button to its slot; hidden at the battle's end. With
// consumables switched off for the game its object is off for the battle. A module of the battle
// interface; main thread only.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/gui/widgets/interface_module_base.h"

class BattleConsumableButton;

class Module_ConsumableButtons : public InterfaceModuleBase {
public:
    using ButtonList = std::vector<engine::Ref<BattleConsumableButton>>;
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // In slot order.
    ButtonList buttonsForTouchInterface;
    ButtonList buttonsForPCInterface;
    // Either may be empty.
    ButtonList superWeaponsButtonsForTouchInterface;
    ButtonList superWeaponsButtonsForPCInterface;
    Objects objectsForTouchInterface;
    Objects objectsForPCInterface;

    // The lists of the layout in use.
    const ButtonList& Buttons() const;
    const ButtonList& SuperWeaponsButtons() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnBattleEnd(EventId id, EventInfo* info);

    bool subscribed = false;
};
