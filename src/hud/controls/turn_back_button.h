// `TurnBackButton`: the battle interface's button of the flying vehicles' turn-back manoeuvre.
// While the manoeuvre is available it writes whether it is held into the touch controller's
// element "Turn Around"; while it is not it shows the reload bar and writes nothing. Handles
// `MainTankAppeared` and `TurnBack` (priority 3, from creation to destruction). A component of the
// battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/hud/input/input_source_hook.h"

class EventInfo;
class FlightController;
class ProgressBar;
namespace input {
class CustomController;
}
namespace ui {
class BaseSprite;
class UIItem;
}  // namespace ui

class TurnBackButton : public engine::Behaviour {
public:
    engine::Ref<ui::UIItem> turnBackButton;
    engine::Ref<ui::BaseSprite> sprIcon;
    engine::Color sprIconUpColor;
    engine::Color sprIconDownColor;
    engine::Ref<ProgressBar> bar;

    // The manoeuvre can be started.
    bool IsActive() const { return isActive; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnTurnBack(EventId id, EventInfo* info);
    void ShowUnavailable();
    void ShowAvailable();
    void UpdateBar();
    void OnInputUpdate();

    bool isActive = true;
    engine::Ref<FlightController> flightController;
    input::CustomController* touchController = nullptr;
    InputSourceHook inputHook;
};
