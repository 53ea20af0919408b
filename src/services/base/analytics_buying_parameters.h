// `AnalyticsBuyingParameters`: one purchase made with game currency (id, type, amount, price,
// currency), filled by chained setters. The type from a category is its friendly name without
// " Type" and " Buying" (`VehicleBuying` gives "Vehicle"). Short-lived; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "src/data/price.h"
#include "src/data/records/simple_price.h"
#include "src/services/base/analytics_enums.h"

class AnalyticsBuyingParameters {
public:
    using Entry = std::pair<std::string, std::variant<std::string, std::int32_t>>;

    AnalyticsBuyingParameters& SetId(std::optional<std::string_view> id);
    AnalyticsBuyingParameters& SetId(std::int32_t id);
    AnalyticsBuyingParameters& SetType(AnalyticsEnums::Category category);
    // The category's type, a space and the sub-types joined by spaces.
    AnalyticsBuyingParameters& SetType(AnalyticsEnums::Category category, const std::vector<std::string>& subTypes);
    AnalyticsBuyingParameters& SetType(std::optional<std::string_view> type);
    AnalyticsBuyingParameters& SetAmount(std::int32_t amount);
    AnalyticsBuyingParameters& SetPrice(std::int32_t price);
    AnalyticsBuyingParameters& SetCurrency(ProfileInfo::PriceCurrency currency);
    AnalyticsBuyingParameters& SetCurrencyAndPrice(const ProfileInfo::Price& price);
    AnalyticsBuyingParameters& SetCurrencyAndPrice(const SimplePrice& price);

    const std::string& GetId() const { return buyingId; }
    const std::string& GetType_() const { return buyingType; }
    std::int32_t GetAmount() const { return buyingAmount; }
    std::int32_t GetPrice() const { return buyingPrice; }
    const std::string& GetCurrency() const { return buyingCurrency; }

    // "buyingId", "buyingType", "buyingAmount", "buyingPrice", "buyingCurrency".
    std::vector<Entry> ToDictionary() const;

    std::string buyingId;
    std::string buyingType;
    std::int32_t buyingAmount = 1;
    std::int32_t buyingPrice = 0;
    std::string buyingCurrency;
};
