// `BattleHud`: what the battle controller tells the battle interface: the status line above the
// battle. Installed through `UpwardLink` by the interface; without one nothing is shown. Main
// thread only.
#pragma once

#include <optional>
#include <string_view>

class BattleHud {
public:
    virtual ~BattleHud() = default;
    // None hides the line.
    virtual void SetStatusText(std::optional<std::string_view> /*text*/) {}
};
