// `ShowHideGUIPage`: puts a page object back at its default local position when the page opens,
// and hides it when the texts are (re)loaded. A component of the page object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

class EventInfo;

class ShowHideGUIPage : public engine::Behaviour {
public:
    engine::Vector3 defaultPagePosition;

    void MoveToDefaultPosition();
    void MoveToDefaultPositionAndShow();
    void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocalizationLoaded(EventId id, EventInfo* info);
};
