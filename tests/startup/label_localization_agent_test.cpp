/*
 * Checks how label agents turn a text key into shown text, and how font agents follow the font of
 * the chosen language. The texts and the current font belong to Localizer and are process-wide: a
 * test loads texts and calls InformAgents to make the living label agents read them again, while
 * LoadFont by itself reaches the font agents. A label agent builds its text on waking, so its
 * fields are set while the object is inactive. The text goes into a text mesh or, on a text input,
 * into the hint of the empty field.
 */
#include "src/startup/label_localization_agent.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "src/startup/localization_font_agent.h"
#include "src/startup/localizer.h"
#include "tests/startup/bundle_tree.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Formatting = LabelLocalizationAgent::Formatting;

class LabelLocalizationAgentTest : public kr_test::EngineTest {
protected:
    void SetUp() override {
        // The Score text carries a %%0 placeholder and padding spaces, which the parameter and
        // trimming checks need.
        Localizer::Load({{"Title", "Garage"}, {"Shout", "BIG NEWS"}, {"Score", "  Score: %%0 pts  "}, {"Key", "By key"}});
    }

    // A label object with a text mesh and an agent set up before it wakes.
    LabelLocalizationAgent* Label(const char* name, const char* key = "", Formatting formating = Formatting::None,
                                  bool ignoreParameters = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<ui::TextMesh>()->SetMaxChars(100);
        auto* agent = object->AddComponent<LabelLocalizationAgent>();
        agent->key = key;
        agent->formating = formating;
        agent->ignoreParameters = ignoreParameters;
        // Waking the agent builds the text, so the label can be read at once, without a frame
        // passing.
        object->SetActive(true);
        return agent;
    }
    static std::string Shown(LabelLocalizationAgent* agent) { return agent->GetComponent<ui::TextMesh>()->text(); }
};

TEST_F(LabelLocalizationAgentTest, KeysFormattingAndParameters) {
    EXPECT_EQ(Shown(Label("Title")), "Garage");  // the object's name is the key
    EXPECT_EQ(Shown(Label("Other", "Key")), "By key");
    EXPECT_EQ(Shown(Label("Shout", "", Formatting::FirstUppercase)), "Big news");
    EXPECT_EQ(Shown(Label("Title", "", Formatting::AllUppercase)), "GARAGE");
    EXPECT_EQ(Shown(Label("Shout", "", Formatting::AllLowercase)), "big news");
    // Ignoring parameters deletes the placeholder and trims the ends, but the two spaces that
    // stood around %%0 both stay.
    EXPECT_EQ(Shown(Label("Score", "", Formatting::None, true)), "Score:  pts");
    EXPECT_EQ(Shown(Label("Missing")), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization: key 'Missing' not found."));
}

// The text set by hand is the probe: a rebuild overwrites it, a skipped one leaves it. Without
// ignoreParameters the padding around the text is kept.
TEST_F(LabelLocalizationAgentTest, AParameterRebuildsTheLabelOnlyWhenItChanges) {
    LabelLocalizationAgent* agent = Label("Score");
    auto* mesh = agent->GetComponent<ui::TextMesh>();
    mesh->SetText("changed by hand");
    agent->SetParameter("");  // the first set always counts
    EXPECT_EQ(mesh->text(), "  Score:  pts  ");
    mesh->SetText("changed by hand");
    agent->SetParameter("");
    EXPECT_EQ(mesh->text(), "changed by hand");
    agent->SetParameter("7");
    EXPECT_EQ(mesh->text(), "  Score: 7 pts  ");
}

TEST_F(LabelLocalizationAgentTest, RegisteredAgentsFollowTheTextsAndLeaveWhenDestroyed) {
    LabelLocalizationAgent* kept = Label("Title");
    LabelLocalizationAgent* gone = Label("Key");
    // The agent has to leave the registry as it is destroyed, or InformAgents below would call
    // into a dead object.
    engine::Object::DestroyImmediate(gone->gameObject());
    Localizer::Load({{"Title", "Hangar"}});
    Localizer::InformAgents();
    EXPECT_EQ(Shown(kept), "Hangar");
}

TEST_F(LabelLocalizationAgentTest, AnObjectWithoutTextMeshLosesItsAgent) {
    engine::GameObject* object = engine::GameObject::Create("Title");
    // The agent finds nothing to write to and removes itself while it is being added, so
    // AddComponent returns null.
    EXPECT_EQ(object->AddComponent<LabelLocalizationAgent>(), nullptr);
    Localizer::InformAgents();  // it never registered
    EXPECT_EQ(object->GetComponent<LabelLocalizationAgent>(), nullptr);
}

TEST_F(LabelLocalizationAgentTest, LocalizeTranformChildAddsAnAgentOnce) {
    engine::GameObject* parent = engine::GameObject::Create("Panel");
    engine::GameObject* child = engine::GameObject::Create("Caption");
    child->transform()->SetParent(parent->transform());
    auto* mesh = child->AddComponent<ui::TextMesh>();
    LabelLocalizationAgent::LocalizeTranformChild(parent->transform(), "Caption", "Title");
    EXPECT_EQ(mesh->text(), "Garage");
    // The child already has an agent, so this call leaves both it and its key alone.
    LabelLocalizationAgent::LocalizeTranformChild(parent->transform(), "Caption", "Key");
    EXPECT_EQ(child->GetComponent<LabelLocalizationAgent>()->Key(), "Title");
    LabelLocalizationAgent::LocalizeTranformChild(parent->transform(), "Nowhere", "Key");
    LabelLocalizationAgent::LocalizeTranformChild(nullptr, "Caption", "Key");
    EXPECT_EQ(mesh->text(), "Garage");
}

// A placeholder is %% followed by digits, and %%12 goes as a whole; a %% without a digit stays.
// The first input loses %%0 and %%12, then its outer spaces, while the two spaces that stood
// around %%12 remain.
TEST(DeleteParameters, RemovesPlaceholdersAndTrims) {
    EXPECT_EQ(LabelLocalizationAgent::DeleteParameters(" %%0 wins %%12 of %% "), "wins  of %%");
    EXPECT_EQ(LabelLocalizationAgent::DeleteParameters("50%% off"), "50%% off");
}

TEST_F(LabelLocalizationAgentTest, FontAgentsTakeTheLanguagesFont) {
    // A font resource is a text file naming the font; the line break after Mono does not become
    // part of the name.
    kr_test::WriteTextFile(dataDir / "resources", "Ugrastan/Fonts/fntShare.txt", "Mono\n");
    kr_test::WriteTextFile(dataDir / "resources", "Common/Fonts/fntChinese.txt", "Default");
    engine::Resources::SetRoot(dataDir / "resources");
    engine::GameObject* object = engine::GameObject::Create("Label");
    auto* mesh = object->AddComponent<ui::TextMesh>();
    object->AddComponent<LocalizationFontAgent>();
    // English, like Russian further down, takes fntShare of the title's folder, and Chinese takes
    // fntChinese of the common one.
    Localizer::LoadFont(Localizer::LocalizationLanguage::English);
    ASSERT_NE(Localizer::CurrentFontData(), nullptr);
    EXPECT_EQ(mesh->font().name(), "Mono");

    Localizer::LoadFont(Localizer::LocalizationLanguage::Chinese);
    EXPECT_EQ(mesh->font().name(), "Default");
    Localizer::LoadFont(Localizer::LocalizationLanguage::Korean);  // no such font: the mesh keeps its own
    EXPECT_EQ(Localizer::CurrentFontData(), nullptr);
    EXPECT_EQ(mesh->font().name(), "Default");

    // A new agent gets the current font at once.
    Localizer::LoadFont(Localizer::LocalizationLanguage::Russian);
    engine::GameObject* later = engine::GameObject::Create("Later");
    auto* laterMesh = later->AddComponent<ui::TextMesh>();
    later->AddComponent<LocalizationFontAgent>();
    EXPECT_EQ(laterMesh->font().name(), "Mono");
}

// The title's loading overlay as it ships: its labels take the shipped font of each language.
TEST_F(LabelLocalizationAgentTest, TheOverlaysLabelsTakeTheShippedFontOfTheLanguage) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto splash = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Common/SplashUG");
    ASSERT_NE(splash, nullptr);
    engine::GameObject* overlay = engine::Instantiate(*splash);
    const std::vector<ui::TextMesh*> labels = overlay->GetComponentsInChildren<ui::TextMesh>(true);
    // An exact count, because the loop below would pass without checking anything if no label were
    // found.
    ASSERT_EQ(labels.size(), 3u);
    // Neighbouring entries name different fonts, so a load that left the labels alone would fail
    // at the next language.
    for (const auto& [language, font] : {std::pair{Localizer::LocalizationLanguage::Japanese, "Mono"},
                                         std::pair{Localizer::LocalizationLanguage::English, "Default"},
                                         std::pair{Localizer::LocalizationLanguage::Chinese, "Mono"}}) {
        Localizer::LoadFont(language);
        for (const ui::TextMesh* label : labels) EXPECT_EQ(label->font().name(), font) << label->gameObject()->name();
    }
}

TEST_F(LabelLocalizationAgentTest, OnATextInputTheTextBecomesTheEmptyFieldsHint) {
    engine::GameObject* field = engine::GameObject::Create("Title");
    // Inactive until the input has its label, as the agent writes the input's hint on waking.
    field->SetActive(false);
    engine::GameObject* labelObject = engine::GameObject::Create("Label");
    labelObject->transform()->SetParent(field->transform());
    auto* label = labelObject->AddComponent<ui::TextMesh>();
    label->SetMaxChars(100);
    auto* input = field->AddComponent<ui::TextInput>();
    input->inputLabel = label;
    auto* agent = field->AddComponent<LabelLocalizationAgent>();
    field->SetActive(true);

    // The field has no mesh of its own; the text input is enough to keep the agent, unlike an
    // object with neither.
    ASSERT_FALSE(agent->IsDestroyed());
    EXPECT_EQ(input->emptyDisplayText, "Garage");
    EXPECT_EQ(label->text(), "Garage");
    EXPECT_EQ(agent->GetFont(), &label->font());
    input->SetText("typed");
    EXPECT_EQ(label->text(), "typed");
    Localizer::Load({{"Title", "Hangar"}});
    Localizer::InformAgents();
    EXPECT_EQ(input->emptyDisplayText, "Hangar");
    EXPECT_EQ(label->text(), "typed");  // the hint waits until the field is empty
    input->SetText("");
    EXPECT_EQ(label->text(), "Hangar");
}

TEST_F(LabelLocalizationAgentTest, TheFontIsTheMeshsBeforeTheInputsAndNoneWithoutEither) {
    LabelLocalizationAgent* withMesh = Label("Title");
    auto* input = withMesh->gameObject()->AddComponent<ui::TextInput>();
    // The input's label has a font of its own, so the address tells which of the two GetFont took.
    input->inputLabel = engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>();
    EXPECT_EQ(withMesh->GetFont(), &withMesh->GetComponent<ui::TextMesh>()->font());

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->SetActive(false);
    // An input without a label has no font to give, so GetFont returns null, yet the agent stays.
    auto* bareInput = bare->AddComponent<ui::TextInput>();
    auto* agent = bare->AddComponent<LabelLocalizationAgent>();
    bare->SetActive(true);
    EXPECT_EQ(agent->GetFont(), nullptr);
    EXPECT_EQ(bareInput->emptyDisplayText, "");  // no key "Bare"
}

TEST_F(LabelLocalizationAgentTest, FontAgentsWithoutAMeshOrDestroyedTakeNoFont) {
    kr_test::WriteTextFile(dataDir / "resources", "Ugrastan/Fonts/fntShare.txt", "Mono\n");
    engine::Resources::SetRoot(dataDir / "resources");
    engine::GameObject* meshless = engine::GameObject::Create("Meshless");
    // This agent has no mesh to write to; it must sit through the font load without adding one.
    meshless->AddComponent<LocalizationFontAgent>();
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    gone->AddComponent<ui::TextMesh>();
    gone->AddComponent<LocalizationFontAgent>();
    // Destroyed before the load, so the font agent must no longer be registered when LoadFont
    // reaches the others.
    engine::Object::DestroyImmediate(gone);
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    auto* mesh = kept->AddComponent<ui::TextMesh>();
    kept->AddComponent<LocalizationFontAgent>();

    Localizer::LoadFont(Localizer::LocalizationLanguage::English);
    ASSERT_NE(Localizer::CurrentFontData(), nullptr);
    // The agent added last still gets the font, so neither of the two before it stopped the round.
    EXPECT_EQ(mesh->font().name(), "Mono");
    EXPECT_EQ(meshless->GetComponent<ui::TextMesh>(), nullptr);
}

}  // namespace
