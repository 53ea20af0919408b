// `Fullscreen`: the button that switches the hangar between full screen and a 960 x 600 window.
// This build offers no such switch, so the button hides itself when created; its label still
// names the other mode. A component of the button; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/startup/label_localization_agent.h"

class Fullscreen : public engine::Behaviour {
public:
    engine::Ref<LabelLocalizationAgent> fullscreenLabelAgent;

    void ChangeState();
    void GoWindow();
    // The display's own resolution, full screen.
    void GoFullscreen();

    void Awake() override;
};
