/*
 * Turns fuel purchases and battle results into analytics reports sent through `AnalyticsWrapper`.
 * Two local helpers build the events, while the public functions choose the categories and add the
 * purchase or currency report. Level, map and vehicle of an earning are read from the profile and
 * the loading code when the report is made, so they describe that moment.
 */
#include "src/services/page_analytics.h"

#include "src/data/profile_info.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_currency_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/startup/loading.h"

using namespace AnalyticsEnums;

namespace {

void LogFuelEvent(Action action, std::int32_t level, std::int32_t gold) {
    AnalyticsWrapper::LogEvent(
        AnalyticsEventParameters().SetCategory(Category::FuelBuying).SetAction(action).SetLabel(Subject::PlayerLevel, level).SetValue(gold));
}

// One event object is sent twice, with only the action set anew in between, so category, label and
// value are the same in both.
void LogEarned(Category category, Subject amountSubject, std::int32_t amount) {
    if (amount <= 0) return;
    AnalyticsEventParameters event;
    event.SetCategory(category).SetLabel(amountSubject, amount).SetValue(ProfileInfo::Level());
    AnalyticsWrapper::LogEvent(event.SetAction(Subject::MapName, Loading::PreviousScene()));
    AnalyticsWrapper::LogEvent(event.SetAction(Subject::VehicleID, ProfileInfo::InstalledVehicle()));
}

}  // namespace

void PageAnalytics::LogFuelBought(std::int32_t level, std::int32_t gold, std::int32_t price) {
    LogFuelEvent(Action::Bought, level, gold);
    AnalyticsWrapper::LogBuying(AnalyticsBuyingParameters()
                                    .SetId(0)
                                    .SetType(Category::FuelBuying)
                                    .SetAmount(1)
                                    .SetPrice(price)
                                    .SetCurrency(ProfileInfo::PriceCurrency::Gold));
}

void PageAnalytics::LogFuelWindowClosed(std::int32_t level, std::int32_t gold) { LogFuelEvent(Action::ClosedWindow, level, gold); }

// With silver 500, gold 0 and experience 120, silver and experience send two events each and gold
// sends none; the currency report that follows carries 500 silver and 120 experience.
void PageAnalytics::LogEarnedInBattle(std::int32_t silver, std::int32_t gold, std::int32_t experience) {
    LogEarned(Category::SilverEarnedInBattle, Subject::SilverAmount, silver);
    LogEarned(Category::GoldEarnedInBattle, Subject::GoldAmount, gold);
    LogEarned(Category::ExperienceEarnedInBattle, Subject::ExperienceAmount, experience);
    AnalyticsCurrencyParameters earned;
    if (silver > 0) earned.SetCurrency(ProfileInfo::PriceCurrency::Silver, silver);
    if (gold > 0) earned.SetCurrency(ProfileInfo::PriceCurrency::Gold, gold);
    if (experience > 0) earned.SetExperience(experience);
    AnalyticsWrapper::LogCurrencyEarned(earned);
}
