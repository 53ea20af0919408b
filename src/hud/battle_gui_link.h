// `BattleGuiLink`: the battle interface's side of `BattleHud`, installed by `LinksInstaller`.
// Stateless; main thread.
#pragma once

#include "src/battle/battle_hud.h"

class BattleGuiLink : public BattleHud {
public:
    void SetStatusText(std::optional<std::string_view> text) override;
    engine::Transform* Root() const override;
    void ShowCriticalTime(bool shown, std::int32_t price) override;
    bool CriticalTime() const override;
};
