/*
 * Checks how a gradient turns a time into a colour from two separate key lists, one for colour and
 * one for alpha. Keys may arrive in any order, times outside them take the nearest end, and the
 * mode decides between blending and stepping.
 */
#include "platform/engine/gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/debug.h"
#include "tests/testing/log_capture.h"

namespace engine {
namespace {

TEST(GradientTest, DefaultIsOpaqueWhite) { EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white()); }

TEST(GradientTest, BlendAndFixed) {
    Gradient g;
    // Out of order on purpose; the colour keys' own alpha is not used.
    const GradientColorKey colors[] = {{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {{0, 1, 0, 0}, 0.5f}};
    // At 0.25 the colour is halfway from red to green, and alpha has gone 0.05 of the 0.4 between
    // its keys: 1 - 0.125 = 0.875.
    const GradientAlphaKey alphas[] = {{1.0f, 0.2f}, {0.0f, 0.6f}};
    g.SetKeys(colors, alphas);
    const struct {
        float time;
        Color blend, fixed;
    } cases[] = {
        {0.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},          {0.25f, {0.5f, 0.5f, 0, 0.875f}, {0, 1, 0, 0}},
        {0.4f, {0.2f, 0.8f, 0, 0.5f}, {0, 1, 0, 0}}, {0.75f, {0, 0.5f, 0.5f, 0}, {0, 0, 1, 0}},
        {2.0f, {0, 0, 1, 0}, {0, 0, 1, 0}},          {-1.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        g.SetMode(GradientMode::Blend);
        EXPECT_EQ(g.Evaluate(c.time), c.blend) << c.time;
        // Fixed mode takes the first key at or after the time, in each list on its own. At 0.25
        // that is the green key at 0.5 and the alpha key at 0.6, giving green with alpha 0. Past
        // the last key, the last one holds.
        g.SetMode(GradientMode::Fixed);
        EXPECT_EQ(g.Evaluate(c.time), c.fixed) << c.time;
    }
}

TEST(GradientTest, TooManyKeysAreCappedWithAnError) {
    kr_test::LogCapture log;
    std::vector<GradientColorKey> colors(10, GradientColorKey{Color::red(), 0.5f});
    Gradient g;
    g.SetKeys(colors, {});
    EXPECT_EQ(g.colorKeys().size(), 8u);
    EXPECT_TRUE(g.alphaKeys().empty());
    EXPECT_EQ(g.Evaluate(0.9f), Color::red());  // no alpha keys: opaque
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Gradient: more than 8 colour keys, the rest are ignored"));
}

}  // namespace
}  // namespace engine
