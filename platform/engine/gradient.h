// A colour over 0..1 built from colour keys and alpha keys (trail and flash tints, health bars),
// blended between keys or held at each key. At most kMaxKeys of each kind, stored inline, so a
// gradient is a plain value and Evaluate allocates nothing. Main thread, or any thread that owns it.
#pragma once

#include <span>

#include "platform/engine/color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode : int { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr int kMaxKeys = 8;

    // White and opaque from 0 to 1.
    Gradient();

    // Keys in any order, times clamped to 0..1. Past kMaxKeys of a kind an error is logged and the
    // rest ignored; an empty list reads as white (colours) or opaque (alpha).
    void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);
    std::span<const GradientColorKey> colorKeys() const { return {colorKeys_, static_cast<size_t>(colorCount_)}; }
    std::span<const GradientAlphaKey> alphaKeys() const { return {alphaKeys_, static_cast<size_t>(alphaCount_)}; }

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // Blend: linear between the keys around time; Fixed: the first key at or after time. Outside
    // the keys the nearest key holds.
    Color Evaluate(float time) const;

private:
    GradientColorKey colorKeys_[kMaxKeys];
    GradientAlphaKey alphaKeys_[kMaxKeys];
    int colorCount_ = 0;
    int alphaCount_ = 0;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
