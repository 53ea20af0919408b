// `MoneyUpdater`: keeps the hangar's gold and silver labels equal to the profile, with the
// culture's digit groups, from its creation and on every money change and hangar start. A
// component of the hangar's interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"

class EventInfo;

class MoneyUpdater : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> goldLable;
    engine::Ref<ui::TextMesh> silverLable;

    void UpdateMoney();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoneyEvent(EventId, EventInfo*) { UpdateMoney(); }
};
