// A float curve over time made of keys with tangents (speed ramps, fades, suspension response),
// evaluated as cubic Hermite segments between keys and held flat before the first and after the
// last key. Owned by value by whatever configures it; keys are set up once, Evaluate allocates
// nothing. Main thread, or any thread that owns the copy.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes arriving at and leaving the key; an infinite outTangent holds the value until the next key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time, and a later key at the time of an earlier one is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(keys); }
    explicit AnimationCurve(std::span<const Keyframe> keys) { SetKeys(keys); }

    // A straight line through the two points (a single key when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Replaces the key at index (which may move it); the new index, or -1 when the index is out of
    // range or another key sits at the new time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void SetKeys(std::span<const Keyframe> keys);

    int length() const { return static_cast<int>(keys_.size()); }
    std::span<const Keyframe> keys() const { return keys_; }
    // The key at index; index must be within 0..length()-1.
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
