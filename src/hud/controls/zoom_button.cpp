/*
 * Joins the press on `sprZoom` to the battle camera by events alone: `ChangeZoomState` only sends
 * a request, and the look changes when `ZoomStateChanged` comes back. `OnDestroy` must mirror
 * `Awake`, because the subscriptions and the `OnDown` handler are bound to this object.
 */
#include "src/hud/controls/zoom_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/hud/table/stat_table.h"
#include "src/vehicles/base/battle_camera_state.h"

KR_COMPONENT(ZoomButton, KR_FIELD(sprZoom), KR_FIELD(activationScript));

namespace {

ZoomButton* g_zoomButton = nullptr;

}  // namespace

ZoomButton* ZoomButton::Instance() { return g_zoomButton; }

void ZoomButton::Awake() {
    g_zoomButton = this;
    Dispatcher::Subscribe(EventId::ZoomStateChanged, {this, &ZoomButton::OnZoomStateChanged}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &ZoomButton::OnTankKilled}, Dispatcher::NORMAL_PRIORITY);
    if (sprZoom) sprZoom->OnDown.Add({this, &ZoomButton::ChangeZoomState});
}

void ZoomButton::OnDestroy() {
    // A newer button may already have taken the slot in its own `Awake`; without the check,
    // destroying the old one would leave `Instance` null.
    if (g_zoomButton == this) g_zoomButton = nullptr;
    Dispatcher::Unsubscribe(EventId::ZoomStateChanged, {this, &ZoomButton::OnZoomStateChanged});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &ZoomButton::OnTankKilled});
    if (sprZoom) sprZoom->OnDown.Remove({this, &ZoomButton::ChangeZoomState});
}

void ZoomButton::ChangeZoomState() {
    if (StatTable::OnScreen()) return;
    EventInfo_SimpleEvent payload;
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState, &payload);
}

void ZoomButton::OnZoomStateChanged(EventId, EventInfo*) {
    // The event's payload is ignored and the state read from the camera link. The script is set
    // first, so an `UpdateButton` override runs after it.
    if (activationScript) activationScript->SetActivated(UpwardLink<BattleCameraState>::Get().IsZoomed());
    UpdateButton();
}

void ZoomButton::OnTankKilled(EventId, EventInfo* info) {
    if (const auto victim = HudEventCheck::ReadKilled(info); victim && *victim == BattleState::MyPlayerId()) UpdateButton();
}
