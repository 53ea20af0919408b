// `BattleGuiLink`: the battle interface's side of `BattleHud`, and `BattleGuiCamerasLink` its
// cameras for `GameData`, installed by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/battle/battle_hud.h"
#include "src/data/gui_camera_source.h"

class BattleGuiLink : public BattleHud {
public:
    void SetStatusText(std::optional<std::string_view> text) override;
    engine::Transform* Root() const override;
    void ShowCriticalTime(bool shown, std::int32_t price) override;
    bool CriticalTime() const override;
    void ShowOwnPlayer(const std::string& nickName, std::int32_t silver, std::int32_t gold) override;
    void ShowKillNotice(const std::string& victimName) override;
};

class BattleGuiCamerasLink : public BattleGuiCameras {
public:
    bool Exists() const override;
    render::Camera* GuiCamera() const override;
    ui::UICamera* SpriteGuiCamera() const override;
};
