/*
 * Sends the same event on enabling and on disabling, so the event itself does not say which
 * happened.
 */
#include "src/hud/touchable_area_changer.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(TouchableAreaChanger);

void TouchableAreaChanger::OnEnable() { Dispatcher::SendLocalEvent(EventId::TouchableAreaChanged); }

void TouchableAreaChanger::OnDisable() { Dispatcher::SendLocalEvent(EventId::TouchableAreaChanged); }
