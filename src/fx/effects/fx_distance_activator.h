// `FX_DistanceActivator`: keeps its objects active only while the battle camera is nearer than
// `distance`, so that costly effects stay off far away. Without a battle camera at its start it
// never touches them. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

class FX_DistanceActivator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    std::vector<engine::Ref<engine::GameObject>> obj;
    float distance = 0.0f;

private:
    bool cameraFlag = false;
    engine::Ref<engine::Transform> _cameraTransform;
};
