// Sets the frame loop's pace by the open scene: the loading scene runs its frames at
// `loadingFrameRate`, every other scene at `frameRate` (the --fps option). The start-up's steps
// each wait a frame or more (a request's answer, a bundle opening, the texts, a scene), and at the
// play rate those waits, not their work, were most of the time to the hangar. A behaviour on a
// surviving object that main makes; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/scene.h"

namespace client {

class LoadingPace : public engine::Behaviour {
public:
    static constexpr int kLoadingFrameRate = 500;

    int frameRate = 60;
    int loadingFrameRate = kLoadingFrameRate;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene scene);
};

}  // namespace client
