// `KR::Models::AwardForPlace`: one row of a weekly award page (its object, the place label, the
// amount and the money icon), and `KR::Models::MoneyIcon`, the currency's sprite. Plain records
// set in the scene; main thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/data/price.h"

class LabelLocalizationAgent;
namespace ui {
class Sprite;
class TextMesh;
}  // namespace ui

namespace KR::Models {

class MoneyIcon {
public:
    engine::Ref<ui::Sprite> sprMoney;

    // Shows "silver" or "gold"; another value keeps the sprite.
    void SetCurrency(ProfileInfo::PriceCurrency value);
    ProfileInfo::PriceCurrency Currency() const { return currency; }

    ProfileInfo::PriceCurrency currency = ProfileInfo::PriceCurrency::Silver;
};

class AwardForPlace {
public:
    engine::Ref<engine::GameObject> awardContainer;
    engine::Ref<LabelLocalizationAgent> awardPlace;
    engine::Ref<ui::TextMesh> awardAmount;
    MoneyIcon moneyIcon;

    // Shows the place text, the amount and its currency.
    void Fill(const std::string& placeText, const ProfileInfo::Price& price);
};

}  // namespace KR::Models
