// What the action panel asks of its boxes, capability by capability: every box can be shown, has
// a VIP mark and a background; some show a price, an old price, a bonus text, a progress, a
// remaining time or a level. The panel finds a capability by asking the box for its interface;
// the box kinds that only combine capabilities are no types of their own.
#pragma once

#include <string>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/data/price.h"
#include "src/gui/widgets/i_activatable.h"

namespace engine {
class GameObject;
}
namespace ui {
class SizedSprite;
}

class IActionBox_SetupVipIcon {
public:
    virtual ~IActionBox_SetupVipIcon() = default;
    virtual void SetActiveVipIcon(bool active) = 0;
    virtual engine::Vector3 LocalPosVipIcon() const = 0;
    virtual void SetLocalPosVipIcon(engine::Vector3 position) = 0;
    virtual engine::GameObject* VipIcon() const = 0;
};

class IActionBox_ResizeableBg {
public:
    virtual ~IActionBox_ResizeableBg() = default;
    virtual ui::SizedSprite* Bg() const = 0;
    virtual engine::Vector2 BgDimmensions() const = 0;
    virtual void SetBgDimmensions(engine::Vector2 dimensions) = 0;
};

class IActionBox_Base : public IActivatable, public IActionBox_SetupVipIcon, public IActionBox_ResizeableBg {};

class IActionBox_Price {
public:
    virtual ~IActionBox_Price() = default;
    virtual void SetPrice(const ProfileInfo::Price& price) = 0;
};

class IActionBox_OldPrice {
public:
    virtual ~IActionBox_OldPrice() = default;
    virtual void SetOldPrice(const ProfileInfo::Price& price) = 0;
};

class IActionBox_BonusStatsLabel {
public:
    virtual ~IActionBox_BonusStatsLabel() = default;
    virtual void SetStatsText(const std::string& text) = 0;
    virtual void ResizeBgByStatsLabel() = 0;
    virtual void MoveVipIconByBg() = 0;
};

class IActionBox_Progress {
public:
    virtual ~IActionBox_Progress() = default;
    virtual void SetProgressVal(float value) = 0;
};

class IActionBox_Inaccessible {
public:
    virtual ~IActionBox_Inaccessible() = default;
    virtual void SetLevel(const std::string& text) = 0;
};

class IActionBox_Renting {
public:
    virtual ~IActionBox_Renting() = default;
    virtual void SetRemainingTimeText(const std::string& text) = 0;
};
