// What the battle windows ask of the subsystems above the battle interface, one small interface
// per owner, each installed through `UpwardLink` by its owner; the defaults mean "no such service":
// nothing is reported, nobody can be befriended, nothing is posted. Also the records of the
// analytics reports of in-battle purchases. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "src/core/enum_names.h"
#include "src/data/price.h"

namespace engine {
class Texture2D;
}

// `AnalyticsEnums.Category` and `AnalyticsEnums.Subject`: the values these windows report.
enum class AnalyticsCategory : std::int32_t { RespawnHastenBuying = 14, RespawnBonusBuying = 15, GameProlongationBuying = 16 };
KR_ENUM_NAMES(AnalyticsCategory, RespawnHastenBuying, RespawnBonusBuying, GameProlongationBuying)
enum class AnalyticsSubject : std::int32_t { None = 0, VehicleID = 1, MapName = 6, BonusType = 14 };
KR_ENUM_NAMES(AnalyticsSubject, None, VehicleID, MapName, BonusType)

// `AnalyticsEventParameters`: one event, built by chained setters.
struct AnalyticsEventParameters {
    using Subject = std::pair<AnalyticsSubject, std::string>;

    AnalyticsEventParameters& SetCategory(AnalyticsCategory value) { category = value; return *this; }
    AnalyticsEventParameters& SetAction(AnalyticsSubject subject, std::string value) {
        action = {subject, std::move(value)};
        return *this;
    }
    AnalyticsEventParameters& SetLabel(AnalyticsSubject subject, std::string value) {
        label = {subject, std::move(value)};
        return *this;
    }
    AnalyticsEventParameters& SetValue(std::int64_t number) { value = number; return *this; }

    AnalyticsCategory category = AnalyticsCategory::RespawnHastenBuying;
    Subject action{AnalyticsSubject::None, {}};
    Subject label{AnalyticsSubject::None, {}};
    std::int64_t value = 0;
};

// `AnalyticsBuyingParameters`: one purchase for game currency.
struct AnalyticsBuyingParameters {
    AnalyticsBuyingParameters& SetId(std::int32_t value) { id = value; return *this; }
    AnalyticsBuyingParameters& SetType(AnalyticsCategory value) { type = value; return *this; }
    AnalyticsBuyingParameters& SetAmount(std::int32_t value) { amount = value; return *this; }
    AnalyticsBuyingParameters& SetCurrencyAndPrice(const ProfileInfo::Price& value) {
        price = value.value;
        currency = value.currency;
        return *this;
    }

    std::int32_t id = 0;
    AnalyticsCategory type = AnalyticsCategory::RespawnHastenBuying;
    std::int32_t amount = 0;
    std::int32_t price = 0;
    ProfileInfo::PriceCurrency currency = ProfileInfo::PriceCurrency::Gold;
};

// `AnalyticsWrapper.LogEvent` and `AnalyticsWrapper.LogBuying`.
class PurchaseAnalytics {
public:
    virtual ~PurchaseAnalytics() = default;
    virtual void LogEvent(const AnalyticsEventParameters& /*event*/) {}
    virtual void LogBuying(const AnalyticsBuyingParameters& /*purchase*/) {}
};

// What the stat table's rows use of `FriendsManager`.
class TableFriends {
public:
    virtual ~TableFriends() = default;
    // True for another player who is neither a listed friend nor a social-network friend.
    virtual bool CanShowAddToFriendsButton(std::int32_t /*profileId*/) const { return false; }
    // Sends the request and shows its confirmation.
    virtual void AddToFriends(std::int32_t /*profileId*/, const std::string& /*nickName*/) {}
    // Seconds between two updates of the friend list.
    virtual float FriendsUpdateInterval() const { return 0.0f; }
};

// `SocialSettings.GetSocialService().Post`: the current social service's wall post.
class TableSocialPost {
public:
    virtual ~TableSocialPost() = default;
    virtual void Post(const std::string& /*text*/, std::shared_ptr<engine::Texture2D> /*picture*/) {}
};
