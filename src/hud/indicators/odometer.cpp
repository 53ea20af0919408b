/*
 * Formats the own vehicle's distance into the label on every update.
 */
#include "src/hud/indicators/odometer.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(Odometer);

void Odometer::Awake() { textMesh = gameObject()->GetComponent<ui::TextMesh>(); }

void Odometer::Update() {
    const VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !textMesh) return;
    char text[64];
    // `format_to_n` writes at most 64 characters and adds no terminator, so the text's length
    // comes from the returned end.
    const auto end = fmt::format_to_n(text, sizeof text, "Odometer: {0}m", own->Odometer()).out;
    textMesh->SetText(std::string_view(text, static_cast<std::size_t>(end - text)));
}
