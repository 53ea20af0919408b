/*
 * Builds, edits, stores and evaluates keyed curves. Keys enter through AddKey, directly or by way
 * of SetKeys and MoveKey, which inserts each in time order and refuses a time already taken.
 * Evaluate rests on that: it finds its segment by binary search and divides by the gap between
 * neighbouring keys.
 */
#include "platform/engine/animation_curve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "platform/engine/component_registry.h"

namespace engine {

// Stored as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}; the keys sort on reading.
KR_RECORD(Keyframe, KR_FIELD(time), KR_FIELD(value), KR_FIELD(inTangent), KR_FIELD(outTangent));

namespace {

FieldInfo KeysField() {
    FieldInfo info;
    info.name = "keys";
    info.read = [](void* owner, const Json& value, FieldReadContext& context) {
        std::vector<Keyframe> keys;
        // Reading through SetKeys gives stored keys the same sorting and duplicate check as keys
        // set in code; a failed read leaves the curve as it was.
        if (FieldCodec<std::vector<Keyframe>>::Read(value, keys, context)) static_cast<AnimationCurve*>(owner)->SetKeys(keys);
    };
    info.write = [](const void* owner, FieldWriteContext& context) {
        const std::span<const Keyframe> keys = static_cast<const AnimationCurve*>(owner)->keys();
        return FieldCodec<std::vector<Keyframe>>::Write({keys.begin(), keys.end()}, context);
    };
    return info;
}

const bool kCurveRegistered = ComponentRegistry::RegisterClass<AnimationCurve, void>(
    ComponentRegistry::Kind::Record, "AnimationCurve", {KeysField()});

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // Both inner tangents equal the chord's slope, which makes the cubic a straight line: from (0,
    // 0) to (2, 10) the slope is 5, and Evaluate(0.5) gives 2.5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return {Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return {Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // First key after time; the segment runs from the one before it.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The two early returns above put time strictly between the first and last key, so next is
    // neither begin nor end.
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // An infinite slope on either side of the segment makes it a step. It must be caught before
    // the sums below, where zero times infinity would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. With
    // flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = keys_[static_cast<size_t>(index)];
    // The old key goes first so that it can't block its own replacement at an unchanged time. The
    // returned index counts without it: with keys at 0, 1 and 2, moving key 0 to time 3 returns 2.
    RemoveKey(index);
    const int moved = AddKey(key);
    if (moved < 0) {
        const int restored = AddKey(old);
        assert(restored == index);
        (void)restored;
    }
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::span<const Keyframe> keys) {
    // Built aside, so the keys may come from this very curve.
    AnimationCurve sorted;
    sorted.keys_.reserve(keys.size());
    // Added one by one, so the first key at a time wins: times 2, 0, 2 leave 0 and the first 2.
    for (const Keyframe& key : keys) sorted.AddKey(key);
    keys_.swap(sorted.keys_);
}

}  // namespace engine
