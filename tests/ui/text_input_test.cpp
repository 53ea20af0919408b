/*
 * Checks how a text input trades text with the on-screen keyboard: a tap focuses it and hands its
 * text over, a later frame picks up what was typed, and Done ends the focus.
 */
#include "platform/ui/text_input.h"

#include <gtest/gtest.h>

#include "platform/ui/touch_screen_keyboard.h"
#include "tests/ui/ui_scene.h"

namespace ui {
namespace {

class TextInputTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        input = Button("nick", 480, 320, 300, 50)->gameObject()->AddComponent<TextInput>();
        input->maxCharacterLength = 5;
        input->OnTextChange.Add([this](TextInput* i) { seen.push_back(i->Text()); });
    }
    TextInput* input = nullptr;
    std::vector<std::string> seen;
};

TEST_F(TextInputTest, ClickFocusesTypingChangesDoneEnds) {
    input->SetText("Ann");
    Tap({480, 320});
    ASSERT_TRUE(input->IsFocus());
    EXPECT_EQ(TouchScreenKeyboard::text(), "Ann");
    TouchScreenKeyboard::Type("Annabelle");
    Frame();
    EXPECT_EQ(input->Text(), "Annab") << "cut to the maximum length";
    TouchScreenKeyboard::PressDone();
    Frame();
    EXPECT_FALSE(input->IsFocus());
    // Focusing and pressing Done add no change notice.
    EXPECT_EQ(seen, (std::vector<std::string>{"Ann", "Annab"}));
}

TEST_F(TextInputTest, MaximumCountsCharactersNotBytes) {
    // Six characters of two bytes each go in and five stay, which makes 10 bytes; a limit on bytes
    // would cut inside the third character.
    input->SetText("\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96");
    EXPECT_EQ(input->Text().size(), 10u);
}

}  // namespace
}  // namespace ui
