/*
 * Supplies the geometry of a throttle whose zero lies at half the bar's height. The thumb's height
 * is turned into a signed value, and that value, scaled by the acceleration progress, sets the
 * filler's signed height. MaxFillerSize is the shared measure: the thumb's rest position, the
 * value's scale and the filler's limit.
 */
#include "src/hud/controls/centred_throttle_level.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sliced_sprite.h"

float CentredThrottleLevel::MaxFillerSize() const { return sprBackground ? sprBackground->dimensions.y * 0.5f : 0.0f; }

void CentredThrottleLevel::ResetThumbPosition() {
    const engine::Vector3 local = thumb ? thumb->transform()->localPosition() : engine::Vector3::zero();
    thumbPosition = {local.x, MaxFillerSize(), local.z};
}

void CentredThrottleLevel::UpdateValue() {
    const float half = MaxFillerSize();
    const float y = thumb ? thumb->transform()->localPosition().y : half;
    // With a bar 200 high and a minimum position of 0, a thumb at 0 gives -1, at 100 gives 0 and
    // at 150 gives 0.5. A missing or flat background gives 0 instead of a division by zero.
    s_value = half > 0.0f ? std::clamp((y - MinThumbPosition() - half) / half, -1.0f, 1.0f) : 0.0f;
}

void CentredThrottleLevel::CalcThumbAndBarReleased() {
    // MoveTowards stops at the target, so the thumb cannot swing past the middle on a long frame.
    thumbPosition.y = engine::Mathf::MoveTowards(thumbPosition.y, MaxFillerSize(),
                                                 THUMB_SLIDING_SPEED * engine::Time::deltaTime());
}

void CentredThrottleLevel::SetupFiller() {
    ui::SlicedSprite* sprite = filler ? filler->GetComponent<ui::SlicedSprite>() : nullptr;
    if (sprite == nullptr) return;
    // Copies the sprite's own width, which UpdateFiller keeps while it changes the height alone.
    fillerSize = sprite->dimensions;
    const float y = thumb ? thumb->transform()->localPosition().y : 0.0f;
    fillerSize.y = y * 0.5f * (Value() < 0.0f ? -1.0f : 1.0f);
    sprite->SetDimensions(fillerSize);
}

void CentredThrottleLevel::UpdateFiller() {
    ui::SlicedSprite* sprite = filler ? filler->GetComponent<ui::SlicedSprite>() : nullptr;
    if (sprite == nullptr) return;
    const ui::HitBox* box = fillerCollider.Get();
    // A collider 200 high, a value of 0.5 and a progress of 0.8 give 200 * 0.5 * 0.5 * 0.8 = 40. A
    // negative value gives a negative height.
    const float target = (box != nullptr ? box->LocalBounds().size().y : 0.0f) * 0.5f * Value();
    const float half = MaxFillerSize();
    fillerSize.y = std::clamp(target * AccelerationProgress(), -half, half);
    sprite->SetDimensions(fillerSize);
}

KR_DERIVED_COMPONENT(CentredThrottleLevel, ThrottleLevel);
