/*
 * Sets a key and a parameter on a localization agent through the label source and checks the text
 * that reaches the mesh beside it.
 */
#include "src/startup/title_label_source.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using TitleLabelSourceTest = kr_test::EngineTest;

TEST_F(TitleLabelSourceTest, TheAgentServesTheTitle) {
    Localizer::Load({{"lblArea", "Area %%0"}, {"lblTime", "Week"}});
    engine::GameObject* object = engine::GameObject::Create("title");
    auto* mesh = object->AddComponent<ui::TextMesh>();
    mesh->SetMaxChars(100);
    auto* agent = object->AddComponent<LabelLocalizationAgent>();
    const TitleLabelSource labels;
    labels.SetKey(*agent, "lblArea");
    EXPECT_EQ(labels.Key(*agent), "lblArea");
    // Fills the "%%0" placeholder, so "Area %%0" becomes "Area 3".
    labels.SetParameter(*agent, "3");
    EXPECT_EQ(mesh->text(), "Area 3");
    labels.SetKey(*agent, "lblTime");
    // The new text has no placeholder, so the earlier parameter leaves no trace in "Week".
    labels.Localize(*agent);
    EXPECT_EQ(mesh->text(), "Week");
    EXPECT_EQ(labels.Key(*mesh), "");  // not an agent: left alone
}

}  // namespace
