#include "platform/engine/gradient.h"

#include <algorithm>

#include "platform/engine/debug.h"

namespace engine {

namespace {

// Copies up to kMaxKeys keys, times clamped, sorted by time (stable, so equal times keep their
// order); logs when some do not fit.
template <typename Key>
int CopyKeys(std::span<const Key> in, Key* out, const char* what) {
    const size_t count = std::min(in.size(), static_cast<size_t>(Gradient::kMaxKeys));
    if (in.size() > count) Debug::LogError(what);
    for (size_t i = 0; i < count; ++i) {
        out[i] = in[i];
        out[i].time = Mathf::Clamp01(in[i].time);
    }
    std::stable_sort(out, out + count, [](const Key& a, const Key& b) { return a.time < b.time; });
    return static_cast<int>(count);
}

// The keys' value at time (count > 0): held outside the keys, else blended or fixed. Works for
// colours and alphas alike, both having + - and * by a float.
template <typename Key, typename Get>
auto Sample(const Key* keys, int count, float time, GradientMode mode, Get get) {
    int next = 0;
    while (next < count && keys[next].time < time) ++next;
    if (next == 0) return get(keys[0]);
    if (next == count) return get(keys[count - 1]);
    if (mode == GradientMode::Fixed) return get(keys[next]);
    const float span = keys[next].time - keys[next - 1].time;
    const float t = span > 0.0f ? (time - keys[next - 1].time) / span : 1.0f;
    const auto a = get(keys[next - 1]);
    return a + (get(keys[next]) - a) * t;
}

}  // namespace

Gradient::Gradient() {
    const GradientColorKey colors[] = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    SetKeys(colors, alphas);
}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys) {
    colorCount_ = CopyKeys(colorKeys, colorKeys_, "Gradient: more than 8 colour keys, the rest are ignored");
    alphaCount_ = CopyKeys(alphaKeys, alphaKeys_, "Gradient: more than 8 alpha keys, the rest are ignored");
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color c = colorCount_ > 0
                  ? Sample(colorKeys_, colorCount_, time, mode_, [](const GradientColorKey& k) { return k.color; })
                  : Color::white();
    c.a = alphaCount_ > 0
              ? Sample(alphaKeys_, alphaCount_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; })
              : 1.0f;
    return c;
}

}  // namespace engine
