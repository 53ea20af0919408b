// `OurGamePromoItem`: one cell of the more-games grid: the title's picture and name. A press starts
// the title when it is installed, else opens its page in the device's app store, trying the store
// app, then any activity for the store link, then the link itself. A component of the cell
// template; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/i_item.h"
#include "src/hangar/pages/game_promo.h"

class SpriteFromRes;

namespace ui {
class SlicedSprite;
class TextMesh;
}  // namespace ui

class OurGamePromoItem : public engine::Behaviour, public IItem {
public:
    static constexpr const char* kStoreLink = "market://details?id=";
    static constexpr const char* kStorePackage = "com.android.vending";
    static constexpr const char* kStoreActivity = "com.google.android.finsky.activities.LaunchUrlHandlerActivity";

    // Set in the template.
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<SpriteFromRes> spriteFromRes;
    engine::Ref<ui::TextMesh> lblGameName;

    const GamePromo& promo() const { return m_promo; }

    bool IsDestroyed() const override;
    engine::Vector2 GetSize() const override;
    // [0]: the `GamePromo`.
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override { return m_promo.Name; }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

    void OnClick();
    void OpenApp();

    void Awake() override;
    void OnDestroy() override;

private:
    GamePromo m_promo;
};
