/*
 * Passes calls made through the link classes on to the battle interface's own static functions and
 * live instance. The links hold no state here: the instance is looked up anew on each call that
 * needs it, so a result follows the current battle scene and is null when there is no `BattleGUI`.
 */
#include "src/hud/battle_gui_link.h"

#include "src/hud/shell/battle_gui.h"
#include "src/hud/table/notifier.h"
#include "src/hud/table/top_panel_values.h"

void BattleGuiLink::SetStatusText(std::optional<std::string_view> text) { BattleGUI::SetStatusText(text); }

engine::Transform* BattleGuiLink::Root() const {
    BattleGUI* gui = BattleGUI::Instance();
    return gui != nullptr ? gui->transform() : nullptr;
}

void BattleGuiLink::ShowCriticalTime(bool shown, std::int32_t price) { TopPanelValues::ShowCriticalTime(shown, price); }

bool BattleGuiLink::CriticalTime() const { return TopPanelValues::CriticalTime(); }

void BattleGuiLink::ShowOwnPlayer(const std::string& nickName, std::int32_t silver, std::int32_t gold) {
    TopPanelValues::SetNickName(nickName);
    TopPanelValues::SetEarnedSilver(silver);
    TopPanelValues::SetEarnedGold(gold);
}

void BattleGuiLink::ShowKillNotice(const std::string& victimName) {
    // The notice takes its parameters as an array, here with the victim's name as the single
    // entry.
    const std::string parameters[] = {victimName};
    Notifier::ShowBonus("Kill", 0, parameters);
}

bool BattleGuiCamerasLink::Exists() const { return BattleGUI::Instance() != nullptr; }

render::Camera* BattleGuiCamerasLink::GuiCamera() const {
    const BattleGUI* gui = BattleGUI::Instance();
    return gui != nullptr ? gui->GuiCamera() : nullptr;
}

ui::UICamera* BattleGuiCamerasLink::SpriteGuiCamera() const {
    const BattleGUI* gui = BattleGUI::Instance();
    return gui != nullptr ? gui->SpriteGuiCamera() : nullptr;
}
