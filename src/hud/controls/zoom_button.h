// `ZoomButton`: the battle interface's zoom button: a press asks the battle camera to switch its
// view (`ChangeZoomState`), refused while the stat table is shown; its look follows the camera's
// `ZoomStateChanged`. One per battle interface, reached through `Instance`; handles
// `ZoomStateChanged` and `TankKilled` at priority 3. Main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

namespace ui {
class UIItem;
}
class ActivatedUpDownButton;
class EventInfo;

class ZoomButton : public engine::Behaviour {
public:
    engine::Ref<ui::UIItem> sprZoom;
    engine::Ref<ActivatedUpDownButton> activationScript;

    // The live one, or null.
    static ZoomButton* Instance();
    ui::UIItem* UIItem() const { return sprZoom.Get(); }
    void ChangeZoomState();
    // Before the first frame, after every zoom change and at the own vehicle's death.
    virtual void UpdateButton() {}

    void Awake() override;
    void Start() override { UpdateButton(); }
    void OnDestroy() override;

private:
    void OnZoomStateChanged(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
};
