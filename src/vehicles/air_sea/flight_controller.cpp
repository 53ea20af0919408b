#include "src/vehicles/air_sea/flight_controller.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/vehicles/base/tank_data.h"

float FlightController::ThrottleLevelInputAxis() const { return Kroval::Input::GetAxis("Accelerator"); }

void FlightController::UpdateTurnBack() {
    if (!IsMain()) return;
    const float now = engine::Time::time();
    if (turnBackData.IsWaiting() && Kroval::Input::GetButtonDown("Turn Around")) {
        if (physics::Rigidbody* body = rb.Get()) {
            body->SetVelocity(engine::Vector3::zero());
            body->SetAngularVelocity(engine::Vector3::zero());
        }
        turnBackData.Start(*transform(), now);
    }
    turnBackData.Update(now);
    switch (turnBackData.State) {
        case TurnBackStateEnum::Start:
            turnBackData.CreatQuaternionsSteps();
            if (turnBackData.Index > 0) {
                --turnBackData.Index;
            } else {
                turnBackData.CreatQuaternionsSteps();
                turnBackData.State = TurnBackStateEnum::Turn90;
            }
            break;
        case TurnBackStateEnum::Turn90:
            TurnBackRotationStep();
            if (engine::Quaternion::Angle(transform()->rotation(), turnBackData.StartRotation) >= 90.0f) {
                turnBackData.State = TurnBackStateEnum::Turn180;
            }
            break;
        case TurnBackStateEnum::Turn180:
            if (!TurnBackRotationStep()) turnBackData.End(now);
            break;
        default:
            break;
    }
}

bool FlightController::TurnBackRotationStep() {
    TurnBackData& turn = turnBackData;
    if (turn.Index < 0 || static_cast<std::size_t>(turn.Index) >= turn.QuaternionsSteps.size()) return false;
    const engine::Quaternion next = turn.NextRotation(data != nullptr ? data->speed : 0.0f);
    if (next.eulerAngles() != turn.QuaternionsSteps[static_cast<std::size_t>(turn.Index)].eulerAngles()) {
        transform()->SetRotation(next);
        turn.CurrentRotation = next;
    } else {
        ++turn.Index;
    }
    return true;
}

void FlightController::OnMainTankAppeared(EventId id, EventInfo* info) {
    VehicleController::OnMainTankAppeared(id, info);
    if (IsMain()) turnBackData.Reload(engine::Time::time());
}

void FlightController::OnTankKilledForMain(EventId id, EventInfo* info) {
    VehicleController::OnTankKilledForMain(id, info);
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    if (killed == nullptr || data == nullptr || killed->int1 != data->playerId) return;
    if (!turnBackData.IsWaiting() && !turnBackData.IsReloading()) turnBackData.Reload(engine::Time::time());
}
