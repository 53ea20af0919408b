/*
 * Checks the table of quality levels and the current level, both of which are static and so shared
 * by all tests in the process. Each test sets the level it needs before relying on it. The last
 * one replaces the table and must put the old one back for whatever runs next.
 */
#include "platform/render/quality_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/testing/log_capture.h"

namespace {

TEST(QualitySettings, FiveLevelsAndTheirShadowDistance) {
    EXPECT_EQ(render::QualitySettings::names().size(), 5u);
    render::QualitySettings::SetQualityLevel(4);
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 150.0f);
    render::QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 0.0f);
}

// Valid indices here are 0 to 4, so 5 and -1 fall just outside on either side; level 1 has to
// survive both.
TEST(QualitySettings, ALevelOutsideTheTableIsRefused) {
    kr_test::LogCapture log;
    render::QualitySettings::SetQualityLevel(1);
    render::QualitySettings::SetQualityLevel(5);
    render::QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Quality level 5 does not exist"));
}

TEST(QualitySettings, ReplacedTableClampsTheCurrentLevel) {
    // The table is the project's for the process: it comes back afterwards.
    const int current = render::QualitySettings::GetQualityLevel();
    std::vector<render::QualityLevel> project;
    // shadowDistance() answers for the current level only, so saving the table means stepping
    // through every level. That changes the current level, which is why it was read before the
    // loop.
    for (std::size_t i = 0; i < render::QualitySettings::names().size(); ++i) {
        render::QualitySettings::SetQualityLevel(static_cast<int>(i));
        project.push_back({render::QualitySettings::names()[i], render::QualitySettings::shadowDistance()});
    }
    // Level 7 does not exist in a table of two and is clamped to the last index, 1.
    render::QualitySettings::SetLevels({{"Low", 10.0f}, {"High", 90.0f}}, 7);
    EXPECT_EQ(render::QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 90.0f);
    // A failed EXPECT does not leave the test, so this restore still runs after one.
    render::QualitySettings::SetLevels(std::move(project), current);
}

}  // namespace
