// `DescendingObject`: a part that sinks while bodies from outside its own structure are in its
// trigger volume, plays its effect once at the bottom, and rises again once nothing is on it. A
// sinking that has begun always runs to the bottom. A component; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class DescendingObject : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    float hidingRatio = 0.7f;
    float hidingSpeed = 3.0f;
    engine::Ref<engine::Transform> moveablePart;
    std::shared_ptr<engine::ObjectTemplate> particleEffectPrefab;
    engine::Ref<engine::Transform> particleEffectPoint;
    bool isHidingStarted = false;
    bool isHidden = false;
    bool isEffectPlayed = false;
    std::int32_t collisionsCount = 0;
    engine::Vector3 startPosition;
    engine::Vector3 destination;
    engine::Bounds bounds;

private:
    // A body that is not part of this object's own structure.
    bool Counts(const physics::Collider& other) const;
    void Hide();
    void Show();
};
