/*
 * Checks when a label's stored line height is taken again: it must match a fresh measurement after
 * creation, a language change and a direct OnEnabled call, and stay as it was after mere
 * reactivation. The fixture wires the label while its object is inactive. The test then changes
 * the text scale, so that an old height and a new one differ.
 */
#include "src/gui/widgets/bonus_stats_label.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

class BonusStatsLabelTest : public kr_test::EngineTest {
protected:
    BonusStatsLabelTest() {
        engine::GameObject* object = engine::GameObject::Create("lblBonusStats");
        object->SetActive(false);
        text = object->AddComponent<ui::TextMesh>();
        label = object->AddComponent<BonusStatsLabel>();
        label->lblBonusStats = text;
        object->SetActive(true);
    }
    // The reference value, measured anew at each call: a capital with a mark on top and a letter
    // with a descender, plus 5.
    float LineHeight() const { return text->GetEstimatedMeshBoundsForString("Йy").size().y + 5.0f; }

    ui::TextMesh* text = nullptr;
    BonusStatsLabel* label = nullptr;
};

TEST_F(BonusStatsLabelTest, TheLineHeightIsMeasuredAtCreationLanguageChangesAndWhenAsked) {
    EXPECT_GT(label->GetStringHeight(), 5.0f);
    EXPECT_FLOAT_EQ(label->GetStringHeight(), LineHeight());
    text->SetScale(engine::Vector3(2.0f, 2.0f, 1.0f));
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_LT(label->GetStringHeight(), LineHeight());  // activation measures nothing
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    EXPECT_FLOAT_EQ(label->GetStringHeight(), LineHeight());
    text->SetScale(engine::Vector3(3.0f, 3.0f, 1.0f));
    label->OnEnabled();
    EXPECT_FLOAT_EQ(label->GetStringHeight(), LineHeight());
    label->SetText("+10% silver");
    EXPECT_EQ(text->text(), "+10% silver");
}

}  // namespace
