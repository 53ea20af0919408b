// `BattleHud`: what the battle controller asks of the battle interface: the status line above the
// battle and the interface's root. Installed through `UpwardLink` by the interface; without one nothing is shown. Main
// thread only.
#pragma once

#include <optional>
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
};
