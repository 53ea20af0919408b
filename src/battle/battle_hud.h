// `BattleHud`: what the battle controller asks of the battle interface: the status line above the
// battle, the interface's root and the top panel's prolongation offer. Installed through `UpwardLink` by the interface; without one nothing is shown. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

class BattleHud {
public:
    virtual ~BattleHud() = default;
    // None hides the line.
    virtual void SetStatusText(std::optional<std::string_view> /*text*/) {}
    // Null without an interface.
    virtual engine::Transform* Root() const { return nullptr; }
    // `TopPanelValues.ShowCriticalTime`: shows or hides the prolongation offer with its gold price.
    virtual void ShowCriticalTime(bool /*shown*/, std::int32_t /*price*/) {}
    // `TopPanelValues.CriticalTime`: whether the offer is shown.
    virtual bool CriticalTime() const { return false; }
    // `TopPanelValues.NickName`, `SetEarnedSilver` and `SetEarnedGold`: the own player on the top panel.
    virtual void ShowOwnPlayer(const std::string& /*nickName*/, std::int32_t /*silver*/, std::int32_t /*gold*/) {}
    // `Notifier.ShowBonus` with "Kill": the own vehicle destroyed `victimName`'s vehicle.
    virtual void ShowKillNotice(const std::string& /*victimName*/) {}
    // The back key's steps: each closes its window when it is shown and says whether it did.
    virtual bool CloseBattleSettings() { return false; }
    virtual bool HideQuickChat() { return false; }
};
