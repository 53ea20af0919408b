/*
 * Registers the live battle interface between `Awake` and `OnDestroy` and drives its status line
 * through static calls.
 */
#include "src/hud/battle_gui.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/ui/text_mesh.h"
#include "src/hud/gun_sight.h"

KR_COMPONENT(BattleGUI, KR_FIELD(statusLabel), KR_FIELD(iGunSight));

namespace {

BattleGUI* g_instance = nullptr;

}  // namespace

BattleGUI* BattleGUI::Instance() { return g_instance; }

void BattleGUI::Awake() { g_instance = this; }

void BattleGUI::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void BattleGUI::SetStatusText(std::optional<std::string_view> text) {
    if (g_instance == nullptr || !g_instance->statusLabel) return;
    ui::TextMesh& label = *g_instance->statusLabel;
    if (text) label.SetText(*text);
    // Hiding leaves the old text in the label; an empty but present text still counts as shown.
    label.gameObject()->SetActive(text.has_value());
}
