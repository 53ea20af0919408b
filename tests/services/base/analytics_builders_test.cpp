/*
 * Checks the builders that analytics calls take as arguments, along with the conversion of
 * enumeration names to readable text. The setters return their builder, so calls can be chained,
 * and the results are read back as text, as a dictionary or as lists of amounts. No engine fixture
 * or analytics service is involved; a log capture is opened only for the timing checks, whose
 * findings are partly log lines.
 */
#include <gtest/gtest.h>

#include "src/core/enum_extensions.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_currency_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_timing_parameters.h"
#include "tests/testing/log_capture.h"

namespace {

using namespace AnalyticsEnums;
using engine::LogLevel;

TEST(AnalyticsBuilders, FriendlyNamesOfTheEnumerations) {
    EXPECT_EQ(EnumExtensions::ToFriendlyString(Action::GotViaVKAndroidInvitation), "Got Via VK Android Invitation");
    // A capital followed by a small letter starts a new word, so the i of iOS takes the K with it
    // and VKiOS splits into V, Ki and OS. Event texts contain this spelling as it is.
    EXPECT_EQ(EnumExtensions::ToFriendlyString(Action::GotViaVKiOSInvitation), "Got Via V Ki OS Invitation");
    EXPECT_EQ(EnumExtensions::ToFriendlyString(Subject::From0To1), "From 0 To 1");
    // Digits stay together as one word, so 25 is not split.
    EXPECT_EQ(EnumExtensions::ToFriendlyString(Subject::MoreThan25), "More Than 25");
    EXPECT_EQ(EnumExtensions::ToFriendlyString(Subject::CamouflageID), "Camouflage ID");
    EXPECT_EQ(EnumExtensions::ToFriendlyString(Screens::RateThisGame), "Rate This Game");
}

TEST(AnalyticsBuilders, EventTextsDependOnWhetherAValueAndAnIdAreGiven) {
    AnalyticsEventParameters fresh;
    // An untouched event still prints all four parts, with the value as 0.
    EXPECT_EQ(fresh.ToString(), R"(eventCategory=""; eventAction=""; eventLabel=""; eventValue="0")");

    struct Case {
        AnalyticsEventParameters event;
        const char* text;
    };
    // A name alone keeps a space at its end, as in "Vehicle Buying ", because the space is written
    // whether or not something follows. Subject::None adds no name but keeps the space before the
    // id, which gives " 7".
    const Case cases[] = {
        {AnalyticsEventParameters().SetCategory(Category::VehicleBuying), "Vehicle Buying "},
        {AnalyticsEventParameters().SetAction(Action::Bought, Subject::CamouflageID, 12), "Bought Camouflage ID 12"},
        {AnalyticsEventParameters().SetLabel(Subject::PlayerLevel, 7), "Player Level 7"},
        {AnalyticsEventParameters().SetAction(Action::Failed, Subject::Quest, "Kill 5"), "Failed Quest Kill 5"},
        {AnalyticsEventParameters().SetLabel(Subject::None, 7), " 7"},
        {AnalyticsEventParameters().SetLabel(Subject::Reward, Category::Quest), "Reward Quest"},
    };
    for (const Case& c : cases) {
        std::string written;
        // Only one part is set in each case and the others add nothing, so the joined text is that
        // of the part under test.
        for (const auto& parameter : c.event.aEParameters) written += parameter.param;
        EXPECT_EQ(written, c.text);
    }

    AnalyticsEventParameters event;
    event.SetCategory(Category::LeaveBattle).SetAction(Action::Completed).SetLabel(Subject::PlayerLevel, 3).SetValue(9);
    EXPECT_EQ(event.GetCategory(), "Leave Battle ");
    EXPECT_EQ(event.ToString(),
              R"(eventCategory="Leave Battle "; eventAction="Completed "; eventLabel="Player Level 3"; eventValue="9")");
}

TEST(AnalyticsBuilders, BuyingTypesCurrenciesAndTheirDictionary) {
    // The type is the category's name without its last word: Vehicle Buying becomes Vehicle.
    EXPECT_EQ(AnalyticsBuyingParameters().SetType(Category::VehicleBuying).GetType_(), "Vehicle");
    EXPECT_EQ(AnalyticsBuyingParameters().SetType(Category::ModuleDeliveryBuying).GetType_(), "Module Delivery");
    EXPECT_EQ(AnalyticsBuyingParameters().SetType(Category::ConsumableKitBuying).GetType_(), "Consumable Kit");
    // Passing an empty list differs from passing no list: the separating space is still added,
    // which gives "Module ".
    EXPECT_EQ(AnalyticsBuyingParameters().SetType(Category::ModuleBuying, {}).GetType_(), "Module ");
    EXPECT_EQ(AnalyticsBuyingParameters().SetType(Category::ModuleBuying, {"Armor", "3"}).GetType_(), "Module Armor 3");

    AnalyticsBuyingParameters purchase;
    // The type is left out on purpose and appears as an empty text, not as a missing entry. The
    // amount is never set and stays 1, and one Price fills both the price 25 and the currency
    // Gold.
    purchase.SetId(14).SetType(std::nullopt).SetCurrencyAndPrice(ProfileInfo::Price::Gold(25));
    using Entry = AnalyticsBuyingParameters::Entry;
    EXPECT_EQ(purchase.ToDictionary(), (std::vector<Entry>{{"buyingId", "14"},
                                                            {"buyingType", ""},
                                                            {"buyingAmount", 1},
                                                            {"buyingPrice", 25},
                                                            {"buyingCurrency", "Gold"}}));
}

TEST(AnalyticsBuilders, CurrencyAmountsWithoutZeroAndTimingChecks) {
    AnalyticsCurrencyParameters earned;
    EXPECT_FALSE(earned.isNotEmpty);
    // Setting an amount of 0 counts as filled in but not as an amount worth sending, which is why
    // there are two flags. After Gold 5 is added, Result holds both currencies and
    // ResultWithoutZero only Gold.
    earned.SetCurrency(ProfileInfo::PriceCurrency::Silver, 0);
    EXPECT_TRUE(earned.isNotEmpty);
    EXPECT_FALSE(earned.isAnyNotZero);
    earned.SetCurrency(ProfileInfo::Price::Gold(5));
    EXPECT_TRUE(earned.isAnyNotZero);
    EXPECT_EQ(earned.ResultWithoutZero(), (AnalyticsCurrencyParameters::Amounts{{"Gold", 5}}));
    EXPECT_EQ(earned.Result().size(), 2u);

    kr_test::LogCapture log;
    AnalyticsTimingParameters timing;
    // A missing category stops the hit: Validate returns null. An interval of 0 is only logged,
    // and the builder itself comes back.
    EXPECT_EQ(timing.Validate(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No timing category provided - Timing hit cannot be sent"));
    timing.SetTimingCategory("Loading").SetTimingName(std::nullopt);
    EXPECT_EQ(timing.Validate(), &timing);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Interval in timing hit is 0."));
}

}  // namespace
