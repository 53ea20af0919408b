/*
 * Drives one visibility flag from four events, all handled in `OnEvent`. The screen starts hidden
 * and subscribes in `Awake`, not when shown, since it is the hidden screen that must hear the zoom
 * begin.
 */
#include "src/hud/controls/zoom_screen.h"

#include <array>

#include "platform/engine/component_registry.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/base/battle_camera_state.h"

KR_DERIVED_COMPONENT(ZoomScreen, InterfaceModuleBase);

namespace {

// `Awake` and `OnDestroy` both walk this list, so the two stay matched; a new event needs an entry
// here and a case in `OnEvent`.
constexpr std::array kEvents = {EventId::ZoomStateChanged, EventId::TankKilled, EventId::OnStatTableChangeVisibility,
                                EventId::BattleEnd};

bool IsZoomed() { return UpwardLink<BattleCameraState>::Get().IsZoomed(); }

}  // namespace

void ZoomScreen::Awake() {
    InterfaceModuleBase::Awake();
    SetActive(false);
    for (const EventId id : kEvents) Dispatcher::Subscribe(id, {this, &ZoomScreen::OnEvent}, Dispatcher::NORMAL_PRIORITY);
}

void ZoomScreen::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    for (const EventId id : kEvents) Dispatcher::Unsubscribe(id, {this, &ZoomScreen::OnEvent});
}

void ZoomScreen::HideScreen(EventId, EventInfo*) { SetActive(false); }

void ZoomScreen::OnEvent(EventId id, EventInfo* info) {
    switch (id) {
        case EventId::ZoomStateChanged:
            // Without a camera or an own vehicle the screen keeps its present visibility.
            if (BattleCamera::Instance() != nullptr && BattleState::MyVehicle() != nullptr) SetActive(IsZoomed());
            return;
        case EventId::TankKilled:
            if (const auto victim = HudEventCheck::ReadKilled(info); victim && *victim == BattleState::MyPlayerId()) {
                SetActive(false);
            }
            return;
        case EventId::OnStatTableChangeVisibility: {
            // Once the battle is over, opening or closing the table just hides the screen and no
            // request goes out.
            if (BattleController::BattleAccomplished()) {
                SetActive(false);
                return;
            }
            const auto* shown = dynamic_cast<const EventInfo_B*>(info);
            // The request switches the view either way, so it is sent only while zoomed; otherwise
            // opening the table would ask to zoom in. The screen itself hides on the
            // `ZoomStateChanged` that follows.
            if (shown != nullptr && shown->bool1 && IsZoomed()) {
                EventInfo_SimpleEvent payload;
                Dispatcher::SendLocalEvent(EventId::ChangeZoomState, &payload);
            }
            return;
        }
        case EventId::BattleEnd: SetActive(false); return;
        default: return;
    }
}
