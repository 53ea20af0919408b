/*
 * Loads one object with a light, a lens flare and a post-process effect from the JSON object
 * format, then changes the three through their setters. Stored values out of range are brought to
 * a limit, while the bad values given to setters here are refused and the old ones kept.
 */
#include "platform/render/light.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/render/lens_flare.h"
#include "platform/render/post_process_effect.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, LightsFlaresAndEffectsLoadAndHoldTheirValues) {
    engine::ObjectReader reader("map.json");
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Lamp", "components": [
        {"type": "Light", "fields": {"type": 0, "color": [1, 0.9, 0.5, 1], "intensity": -2, "range": 25, "spotAngle": 400}},
        {"type": "LensFlare", "fields": {"brightness": 0.4}},
        {"type": "PostProcessEffect", "enabled": false, "fields": {"effect": "SunShafts", "settings": [{"name": "intensity", "value": 1.5}]}}]})"),
                                                 nullptr);
    auto* light = object->GetComponent<render::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type(), render::LightType::Spot);
    EXPECT_EQ(light->intensity(), 0.0f);
    EXPECT_EQ(light->range(), 25.0f);
    // Two stored values are out of range, -2 for the intensity and 400 for the angle, and both end
    // at a limit, yet exactly one error line is expected.
    EXPECT_EQ(light->spotAngle(), 179.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    light->SetIntensity(3.5f);
    // NaN is refused, so the loaded 25 stays.
    light->SetRange(NAN);
    EXPECT_EQ(light->intensity(), 3.5f);
    EXPECT_EQ(light->range(), 25.0f);

    auto* flare = object->GetComponent<render::LensFlare>();
    EXPECT_EQ(flare->brightness(), 0.4f);
    flare->SetBrightness(-1.0f);
    EXPECT_EQ(flare->brightness(), 0.4f);

    auto* effect = object->GetComponent<render::PostProcessEffect>();
    EXPECT_FALSE(effect->enabled());
    EXPECT_EQ(effect->effect(), "SunShafts");
    EXPECT_EQ(effect->GetSetting("intensity"), 1.5f);
    // A setting that was never stored gives no value instead of zero; setting it afterwards adds
    // it.
    EXPECT_EQ(effect->GetSetting("threshold"), std::nullopt);
    effect->SetSetting("threshold", 0.2f);
    EXPECT_EQ(effect->GetSetting("threshold"), 0.2f);
}

}  // namespace
