// `GoToSuperWeaponTutorial`: the super-weapon tutorial (6), taught in one title only. Not a
// `Tutorial`: a component inside the controller's `wrapperSuperWeapon`, which shows one of its
// prepared hints by the page on screen (main menu, map list with an arrow over its second map,
// the consumables page and its super-weapons tab, and a last one once a super weapon is owned).
// Marks its tutorial done when the player goes to battle owning a super weapon. Handles
// `PageChanged`, `ConsumableBought` and `WentToBattle` (priority 3). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class MapSelection;
namespace ui {
class ToggleButtonGroup;
}

class GoToSuperWeaponTutorial : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> tutorSteps;
    engine::Ref<ui::ToggleButtonGroup> consumablesToggleButton;
    std::shared_ptr<engine::ObjectTemplate> arrowPointerToMapframesCreator;
    engine::Ref<engine::GameObject> arrowClone;
    engine::Ref<MapSelection> mapSelection;

    static GoToSuperWeaponTutorial* Instance();
    // A super weapon has been owned since the program started; once seen it stays true.
    static bool HasSuperWeaponBought();
    // Owns one, or from level 2 can pay for one that is on sale.
    static bool CheckIfEnoughMoney();

    void CheckPage(EventId = EventId::PageChanged, EventInfo* = nullptr);
    void CheckSuperWeaponTab();
    void OnTabChanged(ui::ToggleButtonGroup*) { CheckSuperWeaponTab(); }
    // Shows hint `step` only; -1 hides them all. Step 1 puts a new arrow over the second map.
    void ActualStep(int step);
    void WentToBattle(EventId, EventInfo*);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    inline static bool hasSuperWeaponBought = false;

private:
    void ListenToTabs(bool listen);
    bool m_live = false;
};
