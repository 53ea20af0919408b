// `tutorials::BattleTutorialHelicopters_PC`: a whole helicopter tutorial for the keyboard: the
// helicopter lessons with keyboard texts and button voices, a key picture right of each message
// (arrows, WASD, space, enter) and the panel stretched to cover it. It has no keyboard part, so its
// lessons run on both branches. The helicopter titles' keyboard "BattleTutorial" template; main
// thread only.
#pragma once

#include <string_view>

#include "src/tutorials/battle/battle_tutorial_helicopters.h"

class StretchImageByText;

namespace tutorials {

class BattleTutorialHelicopters_PC : public BattleTutorialHelicopters {
public:
    engine::Ref<StretchImageByText> imageStretcher;
    float sprXPadding = 20.0f;
    engine::Ref<ui::BaseSprite> spr;

    std::string KeyMove() const override { return "tutorialMessageKey_6"; }
    std::string KeyUpDown() const override { return "tutorialMessageKey_7"; }
    std::string KeyFire() const override { return "tutorialMessageKey_9"; }
    std::string KeyUseDefense() const override { return "tutorialMessageKey_10"; }

    // Remembers the stretcher's template length.
    void Start() override;
    // The A key resizes the panel again.
    void Update() override;
    engine::Routine HideTutorMessage() override;
    engine::Routine MoveLesson() override;
    engine::Routine UpDownLesson() override;
    engine::Routine FireLesson() override;
    engine::Routine UsingDefenceLesson() override;

    // Shows `spr` with the picture `name` right of the message.
    void SetBtnsSprite(std::string_view name);
    float DefaultAddToTextLength() const { return defaultAddToTextLength; }

private:
    // Sets the lesson and shows its message with the key picture `keys`.
    engine::Routine ShowKeyLesson(BattleLessons lesson, std::string textKey, std::int32_t voiceKey, std::string_view keys);

    float defaultAddToTextLength = 0.0f;
};

}  // namespace tutorials
