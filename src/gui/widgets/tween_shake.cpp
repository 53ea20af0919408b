/*
 * Computes an offset in x and y each frame, scaled by the magnitude and by a damper that falls to
 * 0. It is added to the position recorded at initialisation, not to the current one, so offsets do
 * not pile up.
 */
#include "src/gui/widgets/tween_shake.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_DERIVED_COMPONENT(TweenShake, TweenBase, KR_FIELD(animationType), KR_FIELD(duration), KR_FIELD(speed),
                     KR_FIELD(magnitude));

namespace {

constexpr float kRandomStartRange = 1000.0f;

}  // namespace

void TweenShake::OnInit() { startPosition = transform()->localPosition(); }

void TweenShake::OnSetToInitialState() { transform()->SetLocalPosition(startPosition); }

engine::Routine TweenShake::Animate() {
    tweenInProgress = true;
    elapsed = 0.0f;
    // Drawn once per run, so that runs differ while the motion within one run stays continuous.
    const float perlinStart = engine::Random::Range(-kRandomStartRange, kRandomStartRange);
    const float periodicStartX = engine::Random::Range(-kRandomStartRange, kRandomStartRange);
    const float periodicStartY = engine::Random::Range(-kRandomStartRange, kRandomStartRange);
    while (tweenInProgress && elapsed < duration) {
        // Added before use, so t can pass 1 on the last frame; the clamps then hold the damper at
        // 0.
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / duration;
        float damper = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        switch (animationType) {
            case AnimationType::Perlin: {
                // Gives 1 up to t = 0.5, 0.5 at t = 0.75 and 0 at t = 1.
                damper = 1.0f - engine::Mathf::Clamp(2.0f * t - 1.0f, 0.0f, 1.0f);
                const float v = perlinStart + t * speed;
                x = 2.0f * engine::Mathf::PerlinNoise(v, 0.0f) - 1.0f;
                y = 2.0f * engine::Mathf::PerlinNoise(0.0f, v) - 1.0f;
                break;
            }
            case AnimationType::Random:
                // Gives 1 up to t = 0.75 and 0.5 at t = 0.875, where 4 * 0.875 - 3 = 0.5.
                damper = 1.0f - engine::Mathf::Clamp(4.0f * t - 3.0f, 0.0f, 1.0f);
                x = 2.0f * engine::Random::value() - 1.0f;
                y = 2.0f * engine::Random::value() - 1.0f;
                break;
            case AnimationType::Periodic:
                damper = 1.0f - engine::Mathf::Clamp(4.0f * t - 3.0f, 0.0f, 1.0f);
                // `speed` is the phase covered in the whole run, not per second: 5 means 5 radians
                // whatever the duration.
                x = engine::Mathf::Sin(periodicStartX + t * speed);
                y = engine::Mathf::Cos(periodicStartY + t * speed);
                break;
        }
        x *= magnitude * damper;
        y *= magnitude * damper;
        transform()->SetLocalPosition(startPosition + engine::Vector3{x, y, 0.0f});
        co_yield engine::NextFrame{};
    }
    if (setToInitialStateAtStop) transform()->SetLocalPosition(startPosition);
    tweenInProgress = false;
}
