// `ProgressBar`: a continuous bar whose filler sprite (tiled, clipped or sliced, chosen in that
// order) is sized to a fraction 0..1. It redraws only when the fraction changes (the first
// assignment always redraws); until then the filler keeps its authored look. A fraction within
// 1e-6 of 0 hides the filler. Derived bars of the hangar reuse its measured sizes. A component;
// main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/clipped_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "src/core/cached_value.h"
#include "src/gui/widgets/i_progress_bar.h"

class ProgressBar : public engine::Behaviour, public IProgressBar {
public:
    engine::Ref<ui::BaseSprite> bg;
    engine::Ref<ui::SlicedSprite> fillerSliced;
    engine::Ref<ui::TiledSprite> fillerTiled;
    engine::Ref<ui::ClippedSprite> fillerClipped;
    float minFillerLength = 0.0f;
    // Multiplied once by the filler's x scale at initialisation.
    float fullSize = 0.0f;
    float leftGradientBorder = 0.0f;
    float rightGradientBorder = 0.0f;
    float rightBorder = 0.0f;
    bool isVertical = false;

    float Percentage() override { return cachedBarPercentage; }
    // Clamped to 0..1; NaN reads 0.
    void SetPercentage(float value) override;

    float FillerWidth() const;
    float FillerEdge() const;
    float FillerEdgeCorrected() const;
    void SetBarColor(engine::Color color);
    // An empty name changes nothing.
    void SetBarSprite(const std::string& name);
    void SetBGColor(engine::Color color);

    template <class T>
    T* GetTypedFiller() const {
        return dynamic_cast<T*>(usedFillerSprite.Get());
    }

    void Start() override { Init(); }
    // Once, before the first frame or at the first assignment: picks the filler and measures it.
    virtual void Init();

protected:
    float clearSize = 0.0f;
    float fullSizeMinusRightBorder = 0.0f;
    engine::Ref<ui::BaseSprite> usedFillerSprite;

private:
    void Redraw();

    CachedValue<float> cachedBarPercentage{0.0f};
    bool isInited = false;
};
