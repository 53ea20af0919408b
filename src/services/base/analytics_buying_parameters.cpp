/*
 * Fills in the description of one purchase through setters that return the object itself, so calls
 * can be chained in any order. A later call for the same field replaces the earlier value.
 * Categories and currencies are stored as friendly text rather than as enumerators, and
 * `ToDictionary` hands the five fields over as named entries.
 */
#include "src/services/base/analytics_buying_parameters.h"

#include "src/core/enum_extensions.h"

namespace {

// Removed from a category's friendly name, in this order.
constexpr std::string_view kExcludePostfix[] = {" Type", " Buying"};

// Turns a category into a purchase type: `ModuleDeliveryBuying` has the friendly name "Module
// Delivery Buying" and comes out as "Module Delivery". The words are removed wherever they occur,
// not only at the end.
std::string TypeOf(AnalyticsEnums::Category category) {
    std::string name = EnumExtensions::ToFriendlyString(category);
    for (std::string_view postfix : kExcludePostfix) {
        // After an erase the rest of the text moves up to `at`, so the search goes on from the
        // same position.
        for (std::size_t at = name.find(postfix); at != std::string::npos; at = name.find(postfix, at)) {
            name.erase(at, postfix.size());
        }
    }
    return name;
}

}  // namespace

// An absent id keeps the one set before, whereas an empty text replaces it.
AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetId(std::optional<std::string_view> id) {
    if (id) buyingId = std::string(*id);
    return *this;
}

AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetId(std::int32_t id) {
    buyingId = std::to_string(id);
    return *this;
}

AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetType(AnalyticsEnums::Category category) {
    buyingType = TypeOf(category);
    return *this;
}

// With `ModuleBuying` and the sub-types "A" and "B" the result is "Module A B".
AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetType(AnalyticsEnums::Category category,
                                                              const std::vector<std::string>& subTypes) {
    // This space is added before the list is looked at, so the loop puts none before the first
    // sub-type. An empty list leaves the type ending in the space.
    std::string type = TypeOf(category) + " ";
    for (std::size_t i = 0; i < subTypes.size(); ++i) type += (i == 0 ? "" : " ") + subTypes[i];
    buyingType = std::move(type);
    return *this;
}

// Takes the text as it is, without removing any words; an absent one keeps the earlier type.
AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetType(std::optional<std::string_view> type) {
    if (type) buyingType = std::string(*type);
    return *this;
}

AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetAmount(std::int32_t amount) {
    buyingAmount = amount;
    return *this;
}

AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetPrice(std::int32_t price) {
    buyingPrice = price;
    return *this;
}

AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetCurrency(ProfileInfo::PriceCurrency currency) {
    buyingCurrency = EnumExtensions::ToFriendlyString(currency);
    return *this;
}

// Sets both fields from one price, so that the amount and its currency cannot come from different
// sources.
AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetCurrencyAndPrice(const ProfileInfo::Price& price) {
    buyingPrice = price.value;
    return SetCurrency(price.currency);
}

AnalyticsBuyingParameters& AnalyticsBuyingParameters::SetCurrencyAndPrice(const SimplePrice& price) {
    buyingPrice = price.value;
    return SetCurrency(price.currency);
}

// Fields never set are included with their defaults: empty texts, an amount of 1 and a price of 0.
// Amount and price stay integers in the variant.
std::vector<AnalyticsBuyingParameters::Entry> AnalyticsBuyingParameters::ToDictionary() const {
    return {{"buyingId", buyingId},
            {"buyingType", buyingType},
            {"buyingAmount", buyingAmount},
            {"buyingPrice", buyingPrice},
            {"buyingCurrency", buyingCurrency}};
}
