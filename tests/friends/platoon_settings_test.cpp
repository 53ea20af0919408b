/*
 * Checks how the "Platoons" section of the options document becomes the static fields of
 * PlatoonSettings, through the whole options load and by direct calls.
 */
#include "src/friends/platoon_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using Price = ProfileInfo::Price;

class PlatoonSettingsTest : public kr_test::OptionsTest {
protected:
    PlatoonSettingsTest() { LinksInstaller::Install(); }
};

TEST_F(PlatoonSettingsTest, TheOptionsBringEverySetting) {
    ASSERT_TRUE(Load(document));
    EXPECT_TRUE(PlatoonSettings::isEnabled);
    EXPECT_EQ(PlatoonSettings::lifetime, 1800);
    EXPECT_EQ(PlatoonSettings::roomLevel, 3);
    EXPECT_EQ(PlatoonSettings::price, Price::Gold(5));
}

TEST_F(PlatoonSettingsTest, ThePriceChangesOnlyWhenItIsAnObject) {
    ASSERT_TRUE(Load(document));
    // The section now lacks isEnabled and roomLevel, which fall back to false and 0. The lifetime
    // is above 2147483647, so it must not pass through a signed 32-bit integer, and the bare
    // number 7 leaves the price of the first load standing.
    document["Platoons"] = Json::parse(R"({"lifetime": 4000000000, "price": 7})");
    ASSERT_TRUE(Load(document));
    EXPECT_FALSE(PlatoonSettings::isEnabled);
    EXPECT_EQ(PlatoonSettings::lifetime, 4000000000);
    EXPECT_EQ(PlatoonSettings::roomLevel, 0);
    EXPECT_EQ(PlatoonSettings::price, Price::Gold(5));

    document.erase("Platoons");
    ASSERT_TRUE(Load(document));
    EXPECT_EQ(PlatoonSettings::price, Price::Gold(5));

    // A null section must be accepted without a crash.
    PlatoonSettings::Load(nullptr);
    const Json price = Json::parse(R"({"isEnabled": true, "price": {"value": 3}})");
    PlatoonSettings::Load(&price);
    EXPECT_TRUE(PlatoonSettings::isEnabled);
    EXPECT_FALSE(PlatoonSettings::price);  // an object without a currency is no price
}

TEST_F(PlatoonSettingsTest, ACurrencyNamingNoMemberFailsTheOptions) {
    // Only the currency is replaced; the exception has to leave the whole options load, not turn
    // into a false result.
    document["Platoons"]["price"]["currency"] = "Copper";
    EXPECT_THROW(Load(document), std::invalid_argument);
}

}  // namespace
