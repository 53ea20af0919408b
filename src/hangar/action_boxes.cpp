/*
 * Passes what the panel sets on to labels, renderers and sprites. The base class works through the
 * virtual VipIcon() and Bg(), so a derived box gets the mark and background handling by overriding
 * those two. In a rent box one call drives a chain: SetStatsText sets the text,
 * ResizeBgByStatsLabel fits the background to it, and MoveVipIconByBg puts the VIP mark at the new
 * top edge.
 */
#include "src/hangar/action_boxes.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/old_price_renderer.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/progress_bar.h"

KR_COMPONENT(ActionBoxBase);
KR_DERIVED_COMPONENT(HangarBuyingBox, ActionBoxBase, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(vipIcon));
KR_DERIVED_COMPONENT(HangarSaleBuyingBox, HangarBuyingBox, KR_FIELD(oldPriceRenderer));
KR_DERIVED_COMPONENT(HangarRentBox, HangarBuyingBox, KR_FIELD(bg), KR_FIELD(lblStatsText), KR_FIELD(baseBgHeight),
                     KR_FIELD(sprVipVerticalOffsetFromTopOfBg));
KR_DERIVED_COMPONENT(HangarSaleRentBox, HangarRentBox, KR_FIELD(oldPriceRenderer));
KR_DERIVED_COMPONENT(HangarRentingBox, HangarRentBox, KR_FIELD(progressBar), KR_FIELD(lblRemainingTime));
KR_DERIVED_COMPONENT(HangarInaccessibleBox, ActionBoxBase, KR_FIELD(lblLevel));

void ActionBoxBase::SetActive(bool active) {
    gameObject()->SetActive(false);
    if (active) gameObject()->SetActive(true);
}

bool ActionBoxBase::IsActive() const { return gameObject()->activeSelf(); }

void ActionBoxBase::SetActiveVipIcon(bool active) {
    if (engine::GameObject* icon = VipIcon()) icon->SetActive(active);
}

engine::Vector3 ActionBoxBase::LocalPosVipIcon() const {
    const engine::GameObject* icon = VipIcon();
    return icon != nullptr ? icon->transform()->localPosition() : engine::Vector3::zero();
}

void ActionBoxBase::SetLocalPosVipIcon(engine::Vector3 position) {
    if (engine::GameObject* icon = VipIcon()) icon->transform()->SetLocalPosition(position);
}

engine::Vector2 ActionBoxBase::BgDimmensions() const {
    // A box that keeps the base Bg(), which returns null, ends in the error below and a zero size.
    if (const ui::SizedSprite* background = Bg()) return background->dimensions;
    engine::Debug::LogError("ActionBox " + gameObject()->name() + ": use a sliced or a tiled sprite as background");
    return {0.0f, 0.0f};
}

void ActionBoxBase::SetBgDimmensions(engine::Vector2 dimensions) {
    if (ui::SizedSprite* background = Bg()) {
        background->SetDimensions(dimensions);
        return;
    }
    engine::Debug::LogError("ActionBox " + gameObject()->name() + ": use a sliced or a tiled sprite as background");
}

void HangarBuyingBox::SetPrice(const ProfileInfo::Price& price) {
    if (PriceRenderer* renderer = priceRenderer.Get()) renderer->SetPrice(price);
}

void HangarSaleBuyingBox::SetOldPrice(const ProfileInfo::Price& price) {
    if (OldPriceRenderer* renderer = oldPriceRenderer.Get()) renderer->SetOldPrice(price);
}

// Repeats HangarSaleBuyingBox because the two classes branch off HangarBuyingBox separately and
// each holds its own renderer.
void HangarSaleRentBox::SetOldPrice(const ProfileInfo::Price& price) {
    if (OldPriceRenderer* renderer = oldPriceRenderer.Get()) renderer->SetOldPrice(price);
}

void HangarRentBox::SetStatsText(const std::string& text) {
    if (ui::TextMesh* label = lblStatsText.Get()) label->SetText(text);
    ResizeBgByStatsLabel();
}

void HangarRentBox::ResizeBgByStatsLabel() {
    ui::TextMesh* label = lblStatsText.Get();
    ui::SizedSprite* background = bg.Get();
    if (label == nullptr || background == nullptr) return;
    const engine::Bounds bounds = label->GetEstimatedMeshBoundsForString(label->text());
    const float scaleY = background->transform()->localScale().y;
    const float height = 2.0f * bounds.extents.y;
    // Extents are half sizes, hence the doubling, and the division turns the height into the
    // sprite's unscaled units. With extents.y 30, a scale of 0.5 and a base of 100, the new height
    // is 60 / 0.5 + 100 = 220. A zero scale skips the division.
    const engine::Vector2 size{BgDimmensions().x, (scaleY != 0.0f ? height / scaleY : height) + baseBgHeight};
    SetBgDimmensions(size);
    // In this game the label is also placed 5 units above the background's position plus its new
    // height, in world coordinates and with z at 0.
    if (GameData::IsGame(Game::Zundrak)) {
        const engine::Vector3 at = label->transform()->position();
        label->transform()->SetPosition({at.x, background->transform()->position().y + size.y + 5.0f, 0.0f});
    }
    // Comes last, since the mark's position is worked out from the background's new dimensions.
    MoveVipIconByBg();
}

void HangarRentBox::MoveVipIconByBg() {
    const ui::SizedSprite* background = bg.Get();
    if (background == nullptr || VipIcon() == nullptr) return;
    const engine::Vector3 at = LocalPosVipIcon();
    // The scale that was divided out of the height is multiplied back in: 220 * 0.5 with an offset
    // of 8 gives 110 + 8 = 118. x and z stay as they were.
    SetLocalPosVipIcon({at.x, background->dimensions.y * background->transform()->localScale().y +
                                  sprVipVerticalOffsetFromTopOfBg, at.z});
}

void HangarRentingBox::SetProgressVal(float value) {
    if (ProgressBar* bar = progressBar.Get()) bar->SetPercentage(std::clamp(value, 0.0f, 1.0f));
}

void HangarRentingBox::SetRemainingTimeText(const std::string& text) {
    if (ui::TextMesh* label = lblRemainingTime.Get()) label->SetText(text);
}

void HangarInaccessibleBox::SetLevel(const std::string& text) {
    if (ui::TextMesh* label = lblLevel.Get()) label->SetText(text);
}
