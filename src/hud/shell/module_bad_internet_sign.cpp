/*
 * Follows the flag of each ping alarm, switching the sign and its animation together. Once the
 * battle is finished an alarm can only hide the sign.
 */
#include "src/hud/shell/module_bad_internet_sign.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/gui/widgets/tween_base.h"

KR_DERIVED_COMPONENT(Module_BadInternetSign, InterfaceModuleBase, KR_FIELD(tweenScript));

void Module_BadInternetSign::Awake() {
    InterfaceModuleBase::Awake();
    Dispatcher::Subscribe(EventId::HighPingAlarm, {this, &Module_BadInternetSign::OnHighPingAlarm}, 3);
    Dispatcher::Subscribe(EventId::BattleEnd, {this, &Module_BadInternetSign::OnBattleEnd}, 3);
    // The object may have no tween either; the reference then stays empty and the sign works
    // without animation.
    if (!tweenScript) tweenScript = gameObject()->GetComponent<TweenBase>();
}

void Module_BadInternetSign::OnHighPingAlarm(EventId /*id*/, EventInfo* info) {
    const auto* alarm = dynamic_cast<const EventInfo_B*>(info);
    if (alarm == nullptr) return;
    // Alarms can still arrive after `BattleEnd` has hidden the sign; without this branch one with
    // a true flag would bring it back.
    if (BattleState::IsBattleFinished()) {
        if (IsActive()) SetActive(false);
        return;
    }
    if (tweenScript) tweenScript->SetActiveAnimation(alarm->bool1);
    SetActive(alarm->bool1);
}

void Module_BadInternetSign::OnBattleEnd(EventId /*id*/, EventInfo* /*info*/) { SetActive(false); }

void Module_BadInternetSign::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    // Event and method must match the pairs subscribed in `Awake`.
    Dispatcher::Unsubscribe(EventId::HighPingAlarm, {this, &Module_BadInternetSign::OnHighPingAlarm});
    Dispatcher::Unsubscribe(EventId::BattleEnd, {this, &Module_BadInternetSign::OnBattleEnd});
}
