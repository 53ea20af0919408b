// `AnalyticsDispatcher`: turns game events of the event bus into analytics reports: tutorial and
// lesson progress, the ways a battle is left, disconnects, the region chosen, rewarded-video
// clicks, consumables, daily bonuses, wheel rolls, camouflage and sticker purchases and submitted
// settings. Holds no state; its subscriptions live from its creation to its destruction. A
// payload of another kind than its event's is logged once and reports nothing. Main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;

class AnalyticsDispatcher : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(EventId id, EventInfo* info);
};
