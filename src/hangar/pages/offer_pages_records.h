// `OfferPagesRecords`: the offer pages' side of the game data's `OfferRecordMakers`: the daily
// bonus days, the wheel sectors and the cross-promotion games, made from their options elements.
// Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/offer_record_makers.h"

class OfferPagesRecords : public OfferRecordMakers {
public:
    std::shared_ptr<DailyBonusInfo> MakeDailyBonus(const Json& element) const override;
    std::shared_ptr<RoulettItemInfo> MakeRoulettItem(const Json& element) const override;
    std::shared_ptr<GameOffer> MakeGameOffer(const std::string& id, const Json* offer) const override;
};
