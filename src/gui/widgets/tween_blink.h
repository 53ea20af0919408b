// `TweenBlink`: switches a set of objects on for `showingTime` and off for `pauseTime`, over and
// over, while played; its initial state is `stateOnAwake`. A phase ends at the first frame at
// which its full time has been counted. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/gui/widgets/objects_activity.h"
#include "src/gui/widgets/tween_base.h"

class TweenBlink : public TweenBase {
public:
    float showingTime = 0.4f;
    float pauseTime = 0.4f;
    std::vector<engine::Ref<engine::GameObject>> objectsToAnimate;
    bool stateOnAwake = false;

    bool State() const { return state; }
    // Switches every object to the value.
    void SetState(bool value);

    void OnInit() override { SetState(stateOnAwake); }
    void OnSetToInitialState() override { SetState(stateOnAwake); }

protected:
    engine::Routine Animate() override;
    bool IsParametersValid() override;

private:
    float showingTimeCounter = 0.4f;
    float pauseTimeCounter = 0.4f;
    bool state = true;
    ObjectsActivity m_activity;
};
