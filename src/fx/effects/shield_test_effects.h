// Hand-driven shield effects for scenes and templates: `testOpacityShield` pulses its material's
// "_TintColor" between white and black every two seconds; `test_DL_Shield_Animator` fades a
// hexagon shield in by its start curves while active and back out along its end curves while not,
// turning back mid-way from wherever its counter stands. The vehicle bodykit's shield display
// plays and stops the animator. Components; main thread only.
#pragma once

#include <string>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"

class testOpacityShield : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    render::MaterialPtr mat;
    engine::Color lerpedColor = engine::Color::white();
};

class test_DL_Shield_Animator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    // Take effect at the next frame.
    void Play() { ShieldActivate = true; }
    void Stop() { ShieldActivate = false; }

    engine::Ref<engine::GameObject> ShieldObj;
    float DurationAnimation = 1.0f;
    std::string HexSize = "variables name";
    float MultiplyHexSize = 1.0f;
    engine::AnimationCurve StartSizeCurve;
    engine::AnimationCurve EndSizeCurve;
    std::string LineHexOpacity = "variables name";
    float MultiplyLineHexOpacity = 1.0f;
    engine::AnimationCurve StartOpacityCurve;
    engine::AnimationCurve EndOpacityCurve;
    bool ShieldActivate = false;
    render::MaterialPtr mat;
    float counter = 0.0f;
    // Materials here are keyed by property name, so a property's id is its name.
    std::string HexSizeId;
    std::string LineHexOpacityId;

private:
    void SetProperties(const engine::AnimationCurve& size, const engine::AnimationCurve& opacity);
};
