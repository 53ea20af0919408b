#include "src/services/third_party_ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using engine::LogLevel;

class FakeService : public ThirdPartyAdsService {
public:
    explicit FakeService(std::string key) : m_key(std::move(key)) {}
    std::string_view ParsingKey() const override { return m_key; }
    void Setup(const Json& settings) override { received.push_back(settings); }

    std::vector<Json> received;

private:
    std::string m_key;
};

class ThirdPartyAdsManagerTest : public kr_test::OptionsTest {
protected:
    ThirdPartyAdsManagerTest() { LinksInstaller::Install(); }
};

TEST_F(ThirdPartyAdsManagerTest, EachSectionGoesToTheFirstServiceOfItsKeyOrIsReported) {
    auto partner = std::make_shared<FakeService>("PartnerAds");
    auto second = std::make_shared<FakeService>("PartnerAds");
    ThirdPartyAdsManager::services = {std::make_shared<FakeService>("Other"), partner, second};
    ASSERT_TRUE(Load(document));

    ASSERT_EQ(partner->received.size(), 1u);
    EXPECT_EQ(partner->received[0], document["AdsServices"]["PartnerAds"]);
    EXPECT_TRUE(second->received.empty());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "doesn't match received settings key \"EngineAds\"!"));
    EXPECT_FALSE(log.ContainsPart(LogLevel::Warning, "\"PartnerAds\""));
    // "EngineAds" carries the free days; "PartnerAds", read after it, has none and keeps them.
    EXPECT_EQ(GameData::adsFreeDaysQuantity, 2);
}

TEST_F(ThirdPartyAdsManagerTest, FreeDaysThatDoNotConvertKeepTheirValue) {
    GameData::adsFreeDaysQuantity = 4;
    ThirdPartyAdsManager::SetupService("EngineAds", Json::parse(R"({"freeAdsDays": "many"})"));
    EXPECT_EQ(GameData::adsFreeDaysQuantity, 4);
    ThirdPartyAdsManager::SetupService("EngineAds", Json::parse(R"({"freeAdsDays": 6.0})"));
    EXPECT_EQ(GameData::adsFreeDaysQuantity, 6);
}

}  // namespace
