// Hand-driven previews for effect scenes: `test_WeaponFX` flies a shell effect along world z for
// `LifeTimeShell` seconds (bent by its path curves), plays the hit where it ends, waits
// `DelayAfterDeath` and starts again from where its object is then; `test_Mover` slides its object
// at a constant speed; `test_Object_Instantiate` only holds templates. Components; main thread.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

class test_WeaponFX : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> shellEffect;
    engine::Ref<engine::GameObject> hitEffect;
    float Speed = 6.0f;
    float LifeTimeShell = 5.0f;
    float DelayAfterDeath = 5.0f;
    engine::AnimationCurve PathVertical;
    engine::AnimationCurve PathHorizontal;
    engine::Vector2 PathMultiplier{0.0f, 0.0f};
    engine::Vector3 _initPosition;
    engine::Vector3 _hitPosition;
    float _counter1 = 0.0f;
    float _counter2 = 0.0f;
    float _verticalCurve = 0.0f;
    float _horizontalCurve = 0.0f;
    bool _checkingHitEffectPlay = false;
    bool _respawn = false;

private:
    void PlaceShell();
    void Hit();
};

class test_Mover : public engine::Behaviour {
public:
    void Update() override;

    engine::Vector3 speed;
};

class test_Object_Instantiate : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::ObjectTemplate>> obj;
};
