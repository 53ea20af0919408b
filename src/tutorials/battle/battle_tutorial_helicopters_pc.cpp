/*
 * Gives the helicopter lessons key pictures by overriding single lessons of the tutorial itself,
 * unlike the flight version, which is a separate part beside its tutorial. ShowKeyLesson is the
 * common opening; after it each lesson enables its input, runs an inherited wait and hides the
 * message. Start saves the stretcher's extra text length and HideTutorMessage puts it back, so one
 * lesson's layout does not carry over into the next message.
 */
#include "src/tutorials/battle/battle_tutorial_helicopters_pc.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/input.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceMoveButtons = 17;
constexpr std::int32_t kVoiceUpDownButtons = 19;
constexpr std::int32_t kBattleTutorialHelicoptersPcVoiceFireButtons = 22;
constexpr std::int32_t kVoiceDefenceButtons = 24;

}  // namespace

void BattleTutorialHelicopters_PC::Start() {
    // The value has to be read before any lesson lays out a key picture, because HideTutorMessage
    // later restores exactly this number.
    if (imageStretcher) defaultAddToTextLength = imageStretcher->addToTextLength;
}

void BattleTutorialHelicopters_PC::Update() {
    if (imageStretcher && engine::Input::GetKeyDown(engine::KeyCode::A)) imageStretcher->StretchImage();
}

void BattleTutorialHelicopters_PC::SetBtnsSprite(std::string_view name) {
    if (!spr) return;
    ShowKeyPicture(spr.Get(), name);
    // The picture is aligned against the text now in the label, so the message must be set first.
    // ShowKeyLesson keeps that order by yielding ShowTutorMessage before it calls this method.
    if (lblTutorMessage) AlignKeyPicture(imageStretcher.Get(), spr.Get(), lblTutorMessage.Get(), lblTutorMessage->text(), sprXPadding);
}

engine::Routine BattleTutorialHelicopters_PC::HideTutorMessage() {
    co_yield BattleTutorialHelicopters::HideTutorMessage();
    if (spr) spr->gameObject()->SetActive(false);
    // Restored after every message, whether or not a picture was shown with it.
    if (imageStretcher) imageStretcher->addToTextLength = defaultAddToTextLength;
}

// The text key is taken by value, so the routine owns it and can move it on. The key picture's
// name is only a view that is read after a yield, so it must outlive the routine, as the literals
// passed below do.
engine::Routine BattleTutorialHelicopters_PC::ShowKeyLesson(BattleLessons lesson, std::string textKey,
                                                            std::int32_t voiceKey, std::string_view keys) {
    SetCurrentBattleLesson(lesson);
    co_yield ShowTutorMessage(std::move(textKey), voiceKey);
    SetBtnsSprite(keys);
}

engine::Routine BattleTutorialHelicopters_PC::MoveLesson() {
    co_yield ShowKeyLesson(BattleLessons::move, KeyMove(), kVoiceMoveButtons, "arrowBtns");
    // The stick comes on only once the message routine has finished, and before the check starts
    // to measure movement.
    BattleTutorial_PC_Part::SwitchStickOn(0);
    co_yield CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialHelicopters_PC::UpDownLesson() {
    co_yield ShowKeyLesson(BattleLessons::upDown, KeyUpDown(), kVoiceUpDownButtons, "wasdBtns");
    BattleTutorial_PC_Part::SwitchStickOn(1);
    co_yield CheckIfUpDownLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialHelicopters_PC::FireLesson() {
    co_yield ShowKeyLesson(BattleLessons::fire, KeyFire(), kBattleTutorialHelicoptersPcVoiceFireButtons, "spaceBtn");
    // Without an own vehicle this is skipped, but the routine still goes on to the wait.
    if (VehicleController* own = BattleState::MyVehicle()) own->PrimaryFireIsOn = true;
    ShowGroups({&GUIControlSpriteGroups::gunSightCircleSprites}, true);
    // The fire button group is passed to the wait although this lesson itself shows only the gun
    // sight circle.
    co_yield AwaitShots("Shoots", goalShoots, BattleLessons::fire, &GUIControlSpriteGroups::primaryFireBtnSprites);
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialHelicopters_PC::UsingDefenceLesson() {
    co_yield ShowKeyLesson(BattleLessons::useDefense, KeyUseDefense(), kVoiceDefenceButtons, "enterBtn");
    // This call turns secondary fire on and sends the alarm as well as waiting, so the lesson
    // needs no enabling step of its own.
    co_yield AwaitCountermeasures();
    co_yield HideTutorMessage();
}

}  // namespace tutorials

using BattleTutorialHelicopters_PC = tutorials::BattleTutorialHelicopters_PC;
// The two goal fields belong to the helicopter tutorial and appear in its own registration too, so
// the two lists have to be kept in step.
KR_COMPONENT(BattleTutorialHelicopters_PC, KR_BATTLE_TUTORIAL_FIELDS, KR_FIELD(goalIRCM), KR_FIELD(goalDistanceUpDownLesson),
             KR_FIELD(imageStretcher), KR_FIELD(sprXPadding), KR_FIELD(spr));
