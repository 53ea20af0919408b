// `Module_BadInternetSign`: the warning sign, with its animation, shown while the connection's ping
// is too high during the battle; from the battle's end on it stays hidden. Handles `HighPingAlarm`
// and `BattleEnd` (priority 3, from creation to destruction). A module of the battle interface;
// main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/gui/widgets/interface_module_base.h"

class TweenBase;

class Module_BadInternetSign : public InterfaceModuleBase {
public:
    // Taken from the module's own object when unset.
    engine::Ref<TweenBase> tweenScript;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnHighPingAlarm(EventId id, EventInfo* info);
    void OnBattleEnd(EventId id, EventInfo* info);
};
