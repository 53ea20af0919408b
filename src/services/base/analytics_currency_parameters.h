// `AnalyticsCurrencyParameters`: amounts of currencies and experience earned at once, by name
// ("Silver", "Gold", "Experience") in the order they were added. Short-lived, made by the caller;
// main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "src/data/price.h"

class AnalyticsCurrencyParameters {
public:
    using Amounts = std::vector<std::pair<std::string, std::int32_t>>;

    AnalyticsCurrencyParameters& SetCurrency(ProfileInfo::PriceCurrency currency, std::int32_t amount);
    AnalyticsCurrencyParameters& SetCurrency(const ProfileInfo::Price& price);
    AnalyticsCurrencyParameters& SetExperience(std::int32_t amount);

    const Amounts& Result() const { return m_amounts; }
    // The entries whose amount is not 0, in the same order.
    Amounts ResultWithoutZero() const;

    bool isAnyNotZero = false;
    bool isNotEmpty = false;

private:
    // Adding a name twice is the caller's mistake.
    void Add(std::string name, std::int32_t amount);

    Amounts m_amounts;
};
