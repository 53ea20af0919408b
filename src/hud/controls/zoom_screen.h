// `ZoomScreen`: the overlay shown exactly while the battle camera looks through the gun. It follows
// `ZoomStateChanged` while the camera and the own vehicle exist, hides at the own death and at
// `BattleEnd`, and asks the camera to leave the zoomed view when the stat table opens during the
// battle (priority 3). A module of the battle interface; main thread only.
#pragma once

#include "src/core/event_id.h"
#include "src/gui/widgets/interface_module_base.h"

class ZoomScreen : public InterfaceModuleBase {
public:
    // Hides the screen, for binding to further events.
    void HideScreen(EventId id, EventInfo* info);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(EventId id, EventInfo* info);
};
