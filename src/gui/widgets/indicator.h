// `Indicator`: a badge with a short text (unread messages, a "!" mark) that is shown exactly while
// its text is not empty; a badge never set starts hidden. `AnimatedIndicator` also pulses its tween
// at once and every 3 s while it has a text, one schedule per badge. Components; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"

class TweenBase;

class Indicator : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> lblValue;

    // The same text as shown changes nothing.
    virtual void SetValue(const std::string& text);

    void Awake() override;

protected:
    bool valueWasSet = false;
};

class AnimatedIndicator : public Indicator {
public:
    static constexpr float kPulsePeriod = 3.0f;

    engine::Ref<TweenBase> tweenBase;

    void SetValue(const std::string& text) override;

private:
    void Animate();
};
