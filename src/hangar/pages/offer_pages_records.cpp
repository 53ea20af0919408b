/*
 * Builds offer records from the JSON handed in, keeping nothing between calls: two are constructed
 * directly, the third comes from GameOffer's own factory.
 */
#include "src/hangar/pages/offer_pages_records.h"

#include "src/hangar/pages/daily_bonus_info.h"
#include "src/hangar/pages/game_offer.h"
#include "src/hangar/pages/roulett_item_info.h"

std::shared_ptr<DailyBonusInfo> OfferPagesRecords::MakeDailyBonus(const Json& element) const {
    return std::make_shared<DailyBonusInfo>(element);
}

std::shared_ptr<RoulettItemInfo> OfferPagesRecords::MakeRoulettItem(const Json& element) const {
    return std::make_shared<RoulettItemInfo>(element);
}

// The pointer is passed on as it comes, null included.
std::shared_ptr<GameOffer> OfferPagesRecords::MakeGameOffer(const std::string& id, const Json* offer) const {
    return GameOffer::fromDictionary(id, offer);
}
