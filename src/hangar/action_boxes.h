// The action panel's boxes, one component per box object. `ActionBoxBase` is the plain box (its
// fixed content only); the others add a buy button and price, an old price, a rent text on a
// background that grows with it, a progress and remaining time, or a level. Every setter does
// nothing when its label, renderer or bar is not set. Main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/action_box_interfaces.h"

class OldPriceRenderer;
class PriceRenderer;
class ProgressBar;

class ActionBoxBase : public engine::Behaviour, public IActionBox_Base {
public:
    // Showing hides first, so the box's activation handlers run on every showing.
    void SetActive(bool active) override;
    bool IsActive() const override;
    void SetActiveVipIcon(bool active) override;
    engine::Vector3 LocalPosVipIcon() const override;
    void SetLocalPosVipIcon(engine::Vector3 position) override;
    engine::GameObject* VipIcon() const override { return nullptr; }
    ui::SizedSprite* Bg() const override { return nullptr; }
    // Zero, logged, unless the background is a sliced or a tiled sprite.
    engine::Vector2 BgDimmensions() const override;
    void SetBgDimmensions(engine::Vector2 dimensions) override;
};

class HangarBuyingBox : public ActionBoxBase, public IActionBox_Price {
public:
    engine::Ref<ActivatedUpDownButton> btnBuy;
    engine::Ref<PriceRenderer> priceRenderer;
    engine::Ref<engine::GameObject> vipIcon;

    ActivatedUpDownButton* BtnBuy() const { return btnBuy.Get(); }
    engine::GameObject* VipIcon() const override { return vipIcon.Get(); }
    void SetPrice(const ProfileInfo::Price& price) override;
};

class HangarSaleBuyingBox : public HangarBuyingBox, public IActionBox_OldPrice {
public:
    engine::Ref<OldPriceRenderer> oldPriceRenderer;

    void SetOldPrice(const ProfileInfo::Price& price) override;
};

class HangarRentBox : public HangarBuyingBox, public IActionBox_BonusStatsLabel {
public:
    engine::Ref<ui::SizedSprite> bg;
    engine::Ref<ui::TextMesh> lblStatsText;
    float baseBgHeight = 100.0f;
    float sprVipVerticalOffsetFromTopOfBg = 0.0f;

    ui::SizedSprite* Bg() const override { return bg.Get(); }
    void SetStatsText(const std::string& text) override;
    // The background's height follows the text's; the VIP mark moves to its top.
    void ResizeBgByStatsLabel() override;
    void MoveVipIconByBg() override;
};

class HangarSaleRentBox : public HangarRentBox, public IActionBox_OldPrice {
public:
    engine::Ref<OldPriceRenderer> oldPriceRenderer;

    void SetOldPrice(const ProfileInfo::Price& price) override;
};

// An owned item: no price, but its remaining time.
class HangarRentingBox : public HangarRentBox, public IActionBox_Progress, public IActionBox_Renting {
public:
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ui::TextMesh> lblRemainingTime;

    void SetPrice(const ProfileInfo::Price&) override {}
    // Clamped to 0..1.
    void SetProgressVal(float value) override;
    void SetRemainingTimeText(const std::string& text) override;
};

class HangarInaccessibleBox : public ActionBoxBase, public IActionBox_Inaccessible {
public:
    engine::Ref<ui::TextMesh> lblLevel;

    void SetLevel(const std::string& text) override;
};
