/*
 * Puts a reflection map on a model's materials through `CubemapSwitcher` and checks which
 * materials receive it. The first pass happens as the component starts, and
 * `QualitySettingsChanged` triggers another.
 */
#include "src/fx/effects/cubemap_switcher.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheReflectionMapGoesOnEveryMaterialOfItsShaderAndAgainAfterAQualityChange) {
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    engine::GameObject* model = engine::GameObject::Create("Model");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->transform()->SetParent(model->transform());
    // The renderer sits on an inactive child, so the switcher has to search inactive objects too.
    hidden->SetActive(false);
    auto* renderer = hidden->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<render::Material>("Camo", "Vehicle/Pattern"),
                                  std::make_shared<render::Material>("Glass", "Standard")});
    auto* switcher = model->AddComponent<CubemapSwitcher>();
    switcher->patternShader = render::Shader::Find("Vehicle/Pattern");
    switcher->cubemapPropertyKey = "_Cube";
    switcher->cubemap = "Sky_Cube";
    Frames(1);
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_Cube"), "Sky_Cube");
    EXPECT_EQ(renderer->materials()[1]->GetTexture("_Cube"), "");

    // The new list drops the material painted at the start, so the map can only be there again if
    // the event makes the switcher look up the renderer's materials afresh.
    renderer->SetSharedMaterials({std::make_shared<render::Material>("Camo_max", "Vehicle/Pattern")});
    Dispatcher::SendLocalEvent(EventId::QualitySettingsChanged);
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_Cube"), "Sky_Cube");
}

}  // namespace
