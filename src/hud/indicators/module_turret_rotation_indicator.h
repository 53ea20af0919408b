// `Module_TurretRotationIndicator`: the ground titles' mark of how far the own turret is turned off
// the hull, and the button that centres it. It fades in when the turret leaves the hull's line by
// more than `permissibleDeviation`, stays while turned and for `waitingTime` in line, then fades
// out. While its wrapper is on (and the "TurretButtonActive" preference was not 0 at the switch) it
// writes the button's press into the touch controller's "Center Turret". Shown on
// `MainTankAppeared`, hidden with the stat table (priority 3); hidden for the battle before the
// battle lesson is done. A module of the battle interface; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/widgets/interface_element.h"
#include "src/gui/widgets/interface_module_base.h"

namespace ui {
class BaseSprite;
class UIItem;
}  // namespace ui
class ActivationScriptBase;

class Module_TurretRotationIndicator : public InterfaceModuleBase {
public:
    enum class AlphaState : std::int32_t { Idle = 0, Wait = 1, Rise = 2, Fall = 3 };

    engine::Ref<ui::BaseSprite> sprTurret;
    engine::Ref<ui::UIItem> uiitem;
    engine::Ref<ActivationScriptBase> conditionHelper;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToChangeAlpha;
    float speedOfRisingAlfa = 3.0f;
    float speedOfFallingAlfa = 1.0f;
    float waitingTime = 2.0f;
    float idleAlpha = 0.0f;
    float permissibleDeviation = 4.0f;

    AlphaState State() const { return state; }
    void SetState(AlphaState value);
    float CurAlpha() const { return curAlpha; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnWrapperStateChanged(StateEventSender* sender, bool en) override;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
    void WriteCenterTurret();
    void SetInputCallback(bool registered);
    void Rise(float dt);
    void Fall(float dt);
    void Wait(float dt, bool turned);
    void ApplyAlpha();

    AlphaState state = AlphaState::Idle;
    float curAlpha = 0.0f;
    float counter = 0.0f;
    bool needToUpdateAlpha = false;
    float angle = 0.0f;
    bool isAngleMoreThenPermissibleDeviation = false;
    std::vector<std::unique_ptr<InterfaceElementBase>> elementsToChangeAlpha;
    std::vector<InterfaceElementBase*> elementViews;
    bool subscribed = false;
    bool inputRegistered = false;
};
