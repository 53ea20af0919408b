// The server options read through the program's own links: the maps are checked against the map
// table and switched-off consumables close their page in the pager.
#include <cstdint>

#include <gtest/gtest.h>

#include "src/battle/map_id.h"
#include "src/gui/pages/gui_pager.h"
#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

class OptionsLinksTest : public kr_test::OptionsTest {
protected:
    OptionsLinksTest() {
        LinksInstaller::Install();
        GUIPager::disabledDynamicPages.clear();
    }
    ~OptionsLinksTest() override { GUIPager::disabledDynamicPages.clear(); }
};

TEST_F(OptionsLinksTest, AnUnknownMapIsWarnedOfAndSwitchedOffConsumablesCloseTheirPage) {
    const auto arizona = static_cast<std::int32_t>(MapId::scnb_ug_arizona);
    document["GameData"]["isConsumableEnabled"] = false;
    document["Maps"] = Json::array(
        {{{"mapId", arizona}, {"isEnabled", true}, {"mapLevel", 1}, {"tutorMap", false}, {"fuelRequired", 1}},
         {{"mapId", 99999}, {"isEnabled", true}, {"mapLevel", 1}, {"tutorMap", false}, {"fuelRequired", 1}}});
    ASSERT_TRUE(Load(document));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "[LoadServerOptions] MapId '99999' not found"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "MapId '" + std::to_string(arizona) + "' not found"));
    EXPECT_EQ(GUIPager::disabledDynamicPages.count("ConsumablesPage"), 1u);
}

}  // namespace
