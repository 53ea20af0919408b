/*
 * Checks that a label's text is drawn by an engine text mesh in place of the label itself. The
 * fixture puts both meshes, a renderer and the script on one object and activates it once the
 * script's references are set. The tests then change the label's text and read the engine mesh
 * with no frame in between, so the copy has to happen within SetText.
 */
#include "src/gui/widgets/china_symbols_script.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/engine_text_mesh.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_mesh.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ChinaSymbolsScriptTest : public kr_test::EngineTest {
protected:
    ChinaSymbolsScriptTest() {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(false);
        original = object->AddComponent<ui::TextMesh>();
        original->SetMaxChars(64);
        original->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        engine_text = object->AddComponent<render::EngineTextMesh>();
        renderer = object->AddComponent<render::MeshRenderer>();
        script = object->AddComponent<ChinaSymbolsScript>();
        script->originalTextMesh = original;
        script->chinaTextMesh = engine_text;
        script->rendererSelf = renderer;
        script->orderInLayer = 7;
        object->SetActive(true);
    }

    ui::TextMesh* original = nullptr;
    render::EngineTextMesh* engine_text = nullptr;
    render::MeshRenderer* renderer = nullptr;
    ChinaSymbolsScript* script = nullptr;
};

TEST_F(ChinaSymbolsScriptTest, ShowsTheLabelsTextInTheEngineMeshAndHidesTheLabel) {
    original->SetText("Ангар");
    EXPECT_EQ(engine_text->text, "Ангар");
    // The label is hidden by a zero alpha, while the engine mesh still gets its red.
    EXPECT_EQ(original->color().a, 0.0f);
    EXPECT_EQ(engine_text->color.r, 1.0f);
    EXPECT_EQ(renderer->sortingOrder(), 7);
}

TEST_F(ChinaSymbolsScriptTest, KeepsTheFirstMaxCharsWholeCharacters) {
    original->SetText("Двадцать букв кирилл");  // 20 characters, 38 bytes
    EXPECT_EQ(engine_text->text, "Двадцать букв ");
    // size() counts bytes: 12 Cyrillic letters of two bytes each and 2 spaces make 26.
    EXPECT_EQ(engine_text->text.size(), 26u);
}

}  // namespace
