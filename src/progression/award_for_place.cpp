/*
 * Fills an award row from a place text and a price, passing the currency on to the icon, which
 * picks the sprite.
 */
#include "src/progression/award_for_place.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/startup/label_localization_agent.h"

KR_RECORD(KR::Models::MoneyIcon, KR_FIELD(sprMoney), KR_FIELD(currency));
KR_RECORD(KR::Models::AwardForPlace, KR_FIELD(awardContainer), KR_FIELD(awardPlace), KR_FIELD(awardAmount),
          KR_FIELD(moneyIcon));

namespace KR::Models {

void MoneyIcon::SetCurrency(ProfileInfo::PriceCurrency value) {
    // The currency is stored before the sprite check, so Currency() is right even for an icon
    // without a sprite.
    currency = value;
    ui::Sprite* sprite = sprMoney.Get();
    if (sprite == nullptr) return;
    if (value == ProfileInfo::PriceCurrency::Silver) sprite->SetSprite("silver");
    if (value == ProfileInfo::PriceCurrency::Gold) sprite->SetSprite("gold");
}

void AwardForPlace::Fill(const std::string& placeText, const ProfileInfo::Price& price) {
    // Each label is optional; an unset one is skipped and the rest still fills.
    if (awardPlace) awardPlace->SetParameter(placeText);
    if (awardAmount) awardAmount->SetText(price.LocalizedValue());
    moneyIcon.SetCurrency(price.currency);
}

}  // namespace KR::Models
