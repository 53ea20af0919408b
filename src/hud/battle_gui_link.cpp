#include "src/hud/battle_gui_link.h"

#include "src/hud/battle_gui.h"

void BattleGuiLink::SetStatusText(std::optional<std::string_view> text) { BattleGUI::SetStatusText(text); }

engine::Transform* BattleGuiLink::Root() const {
    BattleGUI* gui = BattleGUI::Instance();
    return gui != nullptr ? gui->transform() : nullptr;
}
