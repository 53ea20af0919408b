// `Layout`: the base of the interface layouts, which lay their items out again against `alignOn`
// whenever the language changes (texts get new widths): once at the end of the frame it is
// enabled in, on its first frame, and on every `OnLanguageChange` (priority 4) while enabled.
// Abstract: the horizontal and vertical layouts implement `Align` and `SnapTo` and register their
// stored fields, `alignOn` among them. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"

class EventInfo;

class Layout : public engine::Behaviour {
public:
    // One item to align: the drawn part (a sprite or a label) of an object.
    struct AlignItem {
        virtual ~AlignItem() = default;
        virtual engine::GameObject* GetObject() const {
            return objectToAlign ? objectToAlign->gameObject() : nullptr;
        }
        engine::Ref<engine::Component> objectToAlign;
    };

    // The drawn part whose bounds the items are aligned against.
    engine::Ref<engine::Component> alignOn;

    virtual void Align() = 0;
    virtual void SnapTo(float snapPos, engine::Component* obj) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Align(); }

private:
    void OnLanguageChanged(EventId id, EventInfo* info);
    engine::Routine AlignAtEndOfFrame();

    bool m_subscribed = false;
};
