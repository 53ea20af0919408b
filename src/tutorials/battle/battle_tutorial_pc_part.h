// `tutorials::BattleTutorial_PC_Part`: the keyboard lessons of a battle tutorial, run in place of
// its touch lessons where there is no touch input. It drives the tutorial of its template (messages,
// checks, arrow) and puts one or two key pictures right of the tutor's text, stretching the panel
// to cover them. Its lessons run on the tutorial, so a skip or the battle's end stops them. Part
// of the "BattleTutorial" template; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui
class StretchImageByText;

namespace tutorials {

class BattleTutorial;

// Puts `picture` right of `text` on `label` and stretches the panel by the picture's width; every
// call adds to the stretcher's extra length until the message hides. Nothing without a stretcher.
void AlignKeyPicture(StretchImageByText* stretcher, ui::BaseSprite* picture, const ui::TextMesh* label,
                     std::string_view text, float padding);
// Shows `picture` with the key picture `name`.
void ShowKeyPicture(ui::BaseSprite* picture, std::string_view name);

class BattleTutorial_PC_Part : public engine::Behaviour {
public:
    engine::Ref<StretchImageByText> imageStretcher;
    float sprXPadding = 20.0f;
    engine::Ref<BattleTutorial> battleTutorial;
    engine::Ref<ui::BaseSprite> spr;
    engine::Ref<ui::BaseSprite> sprAlt;

    virtual std::string KeyFire() const { return "tutorialMessageKey_9"; }

    // Remembers the stretcher's template length.
    void Start() override;
    // The keyboard lessons, the whole content of the tutorial on the keyboard branch.
    virtual engine::Routine Lessons() = 0;
    virtual engine::Routine MoveLesson();
    // Slides the panel out, hides the key pictures and gives the panel its template length back.
    virtual engine::Routine HideTutorMessage();

    // Shows `sprite` with the picture `name` and makes room for it.
    void SetBtnsSprite(ui::BaseSprite* sprite, std::string_view name);
    void SetBtnsSprite(std::string_view name);
    // Puts `spr` right of `text` and stretches the panel by its width.
    void Align(std::string_view text);

    float DefaultAddToTextLength() const { return defaultAddToTextLength; }
    // Switches the stick at `index` on.
    static void SwitchStickOn(std::size_t index);

protected:
    // The fire lesson on the space key: the fire button on (blinking with `blink`), the gun sight
    // shown, done after the tutorial's goal of shots.
    engine::Routine ShotsLesson(std::int32_t voiceKey, bool blink);

    float defaultAddToTextLength = 0.0f;
};

}  // namespace tutorials

#define KR_BATTLE_TUTORIAL_PC_PART_FIELDS \
    KR_FIELD(imageStretcher), KR_FIELD(sprXPadding), KR_FIELD(battleTutorial), KR_FIELD(spr), KR_FIELD(sprAlt)
