#include "src/tutorials/battle/battle_tutorial_pc_part.h"

#include "platform/engine/animation.h"
#include "platform/engine/bounds.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/tutorials/battle/battle_tutorial.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceTankMoveButtons = 55;

}  // namespace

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
    sprite->gameObject()->SetActive(true);
    sprite->SetSprite(name);
    if (battleTutorial && battleTutorial->LblTutorMessage() != nullptr) Align(battleTutorial->LblTutorMessage()->text());
}

void BattleTutorial_PC_Part::SetBtnsSprite(std::string_view name) { SetBtnsSprite(spr.Get(), name); }

void BattleTutorial_PC_Part::Align(std::string_view text) {
    if (!imageStretcher || !spr || !battleTutorial || battleTutorial->LblTutorMessage() == nullptr) return;
    const float textWidth = battleTutorial->LblTutorMessage()->GetEstimatedMeshBoundsForString(text).size().x;
    const float half = spr->GetBounds().extents.x;
    spr->transform()->SetLocalPosition({textWidth + half + sprXPadding, 0.0f, 0.0f});
    imageStretcher->addToTextLength += half + sprXPadding * 0.5f;
    imageStretcher->StretchImage();
}

engine::Routine BattleTutorial_PC_Part::HideTutorMessage() {
    if (battleTutorial) {
        battleTutorial->SetTutorMessageVisible(false);
        battleTutorial->SetAnimationDirection(BattleTutorial::AnimDirections::reversed);
        if (engine::Animation* emersion = battleTutorial->Emersion()) emersion->Play();
        co_yield engine::WaitSeconds{battleTutorial ? battleTutorial->EmersionLength() : 0.0f};
    }
    if (spr) spr->gameObject()->SetActive(false);
    if (sprAlt) sprAlt->gameObject()->SetActive(false);
    if (imageStretcher) imageStretcher->addToTextLength = defaultAddToTextLength;
}

engine::Routine BattleTutorial_PC_Part::MoveLesson() {
    if (!battleTutorial) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
    co_yield battleTutorial->ShowTutorMessage(battleTutorial->KeyMove(), kVoiceTankMoveButtons);
    SetBtnsSprite("arrowBtns");
    SwitchStickOn(0);
    co_yield battleTutorial->CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

}  // namespace tutorials
