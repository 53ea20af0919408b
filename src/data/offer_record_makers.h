// `OfferRecordMakers`: the record constructors of the offer pages, which sit above the game data:
// the options reader keeps the daily-bonus days, the wheel sectors and the cross-promotion games
// that they make. Installed through `UpwardLink` by the pages' owner; while none is installed the
// lists stay empty. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/json.h"

class DailyBonusInfo;
class RoulettItemInfo;
class GameOffer;

class OfferRecordMakers {
public:
    virtual ~OfferRecordMakers() = default;

    // Each gets one element of its list, an object.
    virtual std::shared_ptr<DailyBonusInfo> MakeDailyBonus(const Json& element) const = 0;
    virtual std::shared_ptr<RoulettItemInfo> MakeRoulettItem(const Json& element) const = 0;
    // `GameOffer.fromDictionary`: the game id and its object, or null when the value is none.
    virtual std::shared_ptr<GameOffer> MakeGameOffer(const std::string& id, const Json* offer) const = 0;
};
