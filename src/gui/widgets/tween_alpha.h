// `TweenAlpha`: fades its sprites up and down between `minAlpha` and `maxAlpha` at
// `alphaInSecond` until stopped; their colours are kept. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "src/gui/widgets/tween_base.h"

class TweenAlpha : public TweenBase {
public:
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    std::vector<engine::Ref<ui::BaseSprite>> objectsToAnimate;
    float alphaInSecond = 1.0f;

    bool Direction() const { return direction; }
    void SetDirection(bool rising) { direction = rising; }

    // Records each sprite's alpha; an empty entry is logged.
    void OnInit() override;
    void OnSetToInitialState() override;

protected:
    engine::Routine Animate() override;
    bool IsParametersValid() override;

private:
    void SetAlpha(float value);

    std::vector<float> objectsInitialAlpha;
    float curAlpha = 0.0f;
    bool direction = true;
};
