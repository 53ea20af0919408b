/*
 * Runs keyboard lessons on top of a battle tutorial. A lesson sets the current lesson, waits for
 * the message, puts a key picture beside it, waits for the tutorial's own check and then hides
 * everything. The state shared between these steps is the stretcher's `addToTextLength`: `Start`
 * saves it, each alignment adds to it and `HideTutorMessage` puts it back. A lesson that shows a
 * picture must therefore end with `HideTutorMessage`, or the next panel starts too long.
 */
#include "src/tutorials/battle/battle_tutorial_pc_part.h"

#include "platform/engine/animation.h"
#include "platform/engine/bounds.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/tutorials/battle/battle_tutorial.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceTankMoveButtons = 55;

}  // namespace

void ShowKeyPicture(ui::BaseSprite* picture, std::string_view name) {
    if (picture == nullptr) return;
    picture->gameObject()->SetActive(true);
    picture->SetSprite(name);
}

// Places the picture from the estimated width of `text`, not from the panel's size. With a text
// 300 wide, a picture 80 wide and a padding of 20, the picture goes to x = 300 + 40 + 20 = 360 and
// the extra length grows by 40 + 10 = 50. `StretchImage` comes last so that it works with the new
// length.
void AlignKeyPicture(StretchImageByText* stretcher, ui::BaseSprite* picture, const ui::TextMesh* label,
                     std::string_view text, float padding) {
    if (stretcher == nullptr || picture == nullptr || label == nullptr) return;
    const float textWidth = label->GetEstimatedMeshBoundsForString(text).size().x;
    const float half = picture->GetBounds().extents.x;
    picture->transform()->SetLocalPosition({textWidth + half + padding, 0.0f, 0.0f});
    stretcher->addToTextLength += half + padding * 0.5f;
    stretcher->StretchImage();
}

// Until this has run the saved length is 0, and hiding a message would set the stretcher to 0
// instead of its template value.
void BattleTutorial_PC_Part::Start() {
    if (imageStretcher) defaultAddToTextLength = imageStretcher->addToTextLength;
}

void BattleTutorial_PC_Part::SwitchStickOn(std::size_t index) {
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        if (JoystickController* stick = sticks->Stick(index)) stick->SetOn(true);
    }
}

void BattleTutorial_PC_Part::SetBtnsSprite(ui::BaseSprite* sprite, std::string_view name) {
    if (sprite == nullptr) return;
    // The sprite is changed before aligning, because `Align` measures picture bounds.
    ShowKeyPicture(sprite, name);
    if (battleTutorial && battleTutorial->LblTutorMessage() != nullptr) Align(battleTutorial->LblTutorMessage()->text());
}

void BattleTutorial_PC_Part::SetBtnsSprite(std::string_view name) { SetBtnsSprite(spr.Get(), name); }

void BattleTutorial_PC_Part::Align(std::string_view text) {
    if (!battleTutorial) return;
    AlignKeyPicture(imageStretcher.Get(), spr.Get(), battleTutorial->LblTutorMessage(), text, sprXPadding);
}

engine::Routine BattleTutorial_PC_Part::HideTutorMessage() {
    if (battleTutorial) {
        battleTutorial->SetTutorMessageVisible(false);
        battleTutorial->SetAnimationDirection(BattleTutorial::AnimDirections::reversed);
        if (engine::Animation* emersion = battleTutorial->Emersion()) emersion->Play();
        // Waits out the reversed animation so that the pictures stay on the panel while it slides
        // away.
        co_yield engine::WaitSeconds{battleTutorial ? battleTutorial->EmersionLength() : 0.0f};
    }
    // This part runs without a tutorial too. Resetting the length undoes all additions at once: a
    // template length of 30 raised twice by 50 goes from 130 back to 30.
    if (spr) spr->gameObject()->SetActive(false);
    if (sprAlt) sprAlt->gameObject()->SetActive(false);
    if (imageStretcher) imageStretcher->addToTextLength = defaultAddToTextLength;
}

engine::Routine BattleTutorial_PC_Part::MoveLesson() {
    if (!battleTutorial) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
    co_yield battleTutorial->ShowTutorMessage(battleTutorial->KeyMove(), kVoiceTankMoveButtons);
    // Follows the message because the alignment measures the text that the label holds at this
    // moment.
    SetBtnsSprite("arrowBtns");
    SwitchStickOn(0);
    co_yield battleTutorial->CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

}  // namespace tutorials

namespace tutorials {

engine::Routine BattleTutorial_PC_Part::ShotsLesson(std::int32_t voiceKey, bool blink) {
    BattleTutorial* tutorial = battleTutorial.Get();
    if (tutorial == nullptr) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::fire);
    co_yield tutorial->ShowTutorMessage(KeyFire(), voiceKey);
    SetBtnsSprite(sprAlt.Get(), "spaceBtn");
    // Without `blink` the fire button sprites are left as they are; the vehicle's fire switch and
    // the gun sight below do not depend on it.
    if (GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance(); groups != nullptr && blink) {
        GUIControlSpriteGroups::SetActiveSpriteGroups(groups->primaryFireBtnSprites, true);
        tutorial->InitBlinkingRoutines(groups->primaryFireBtnSprites, BattleTutorial::BlinkingMode::hard);
    }
    if (VehicleController* own = BattleState::MyVehicle()) own->PrimaryFireIsOn = true;
    if (GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance())
        GUIControlSpriteGroups::SetActiveSpriteGroups(groups->gunSightCircleSprites, true);
    co_yield tutorial->AwaitShots("Shoots", tutorial->GoalShoots(), BattleTutorial::BattleLessons::fire,
                                  &GUIControlSpriteGroups::primaryFireBtnSprites);
    co_yield HideTutorMessage();
}

}  // namespace tutorials
