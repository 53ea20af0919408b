// `ButtonOpenFortunePage`: the hangar's button to the wheel of fortune: the countdown to the next
// spin, a "!" badge while a spin is possible and a blink while a spin or a waiting reward calls
// for the player. Redraws every second and on each profile load. A component of the button in
// the hangar scene; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class Indicator;
class TweenAlpha;
namespace ui {
class TextMesh;
class UIItem;
}  // namespace ui

class ButtonOpenFortunePage : public engine::Behaviour {
public:
    engine::Ref<Indicator> indicator;
    engine::Ref<ui::TextMesh> lblTime;
    engine::Ref<TweenAlpha> tweenAlphaScript;

    void UpdateElements();
    void OnClick();

    void Awake() override;
    void OnEnable() override { UpdateElements(); }
    void OnDestroy() override;

private:
    void OnUpdate(EventId, EventInfo*) { UpdateElements(); }
};
