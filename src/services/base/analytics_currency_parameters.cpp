/*
 * Collects named amounts in a vector, which keeps the order of adding. All setters end in `Add`,
 * which also keeps the two flags in step with the list, so a caller can ask whether there is
 * anything to report without walking it.
 */
#include "src/services/base/analytics_currency_parameters.h"

#include <algorithm>
#include <cassert>

AnalyticsCurrencyParameters& AnalyticsCurrencyParameters::SetCurrency(ProfileInfo::PriceCurrency currency,
                                                                      std::int32_t amount) {
    // The key is the enumerator's own name, not its friendly form.
    Add(std::string(EnumNames::Name(currency)), amount);
    return *this;
}

AnalyticsCurrencyParameters& AnalyticsCurrencyParameters::SetCurrency(const ProfileInfo::Price& price) {
    return SetCurrency(price.currency, price.value);
}

AnalyticsCurrencyParameters& AnalyticsCurrencyParameters::SetExperience(std::int32_t amount) {
    Add("Experience", amount);
    return *this;
}

// Returns a filtered copy; the collected list, zeros included, stays unchanged.
AnalyticsCurrencyParameters::Amounts AnalyticsCurrencyParameters::ResultWithoutZero() const {
    Amounts result;
    std::copy_if(m_amounts.begin(), m_amounts.end(), std::back_inserter(result),
                 [](const auto& entry) { return entry.second != 0; });
    return result;
}

void AnalyticsCurrencyParameters::Add(std::string name, std::int32_t amount) {
    // Checked before the name is moved away below. With `NDEBUG` defined the check is gone, and a
    // repeated name would become a second entry.
    assert(std::none_of(m_amounts.begin(), m_amounts.end(), [&](const auto& entry) { return entry.first == name; }));
    // An entry of 0 counts here but not for the next flag: adding only Silver 0 gives `isNotEmpty`
    // true and `isAnyNotZero` false.
    isNotEmpty = true;
    if (amount != 0) isAnyNotZero = true;
    m_amounts.emplace_back(std::move(name), amount);
}
