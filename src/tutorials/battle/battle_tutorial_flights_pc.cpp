/*
 * Teaches the flight lessons with pictures of keys, working beside the flight tutorial instead of
 * deriving from it. Messages, completion checks and the shared lessons run on that tutorial, while
 * the key pictures and the closing HideTutorMessage belong to this part. The routines that need
 * the tutorial fetch it through Flights first and end at once without it.
 */
#include "src/tutorials/battle/battle_tutorial_flights_pc.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/tutorials/battle/battle_tutorial_flights.h"
#include "src/tutorials/battle/skip_lesson_button.h"

namespace tutorials {

namespace {

constexpr std::int32_t kBattleTutorialFlightsPcVoiceFlightMoveButtons = 57;
constexpr std::int32_t kVoiceThrottleButtons = 61;
constexpr std::int32_t kVoiceFireButtons = 22;

}  // namespace

void BattleTutorialFlights_PC::Start() {
    BattleTutorial_PC_Part::Start();
    battleTutorialFlights = dynamic_cast<BattleTutorialFlights*>(battleTutorial.Get());
}

BattleTutorialFlights* BattleTutorialFlights_PC::Flights() {
    // An empty result is not remembered as final: the cast is tried again on the next call, so a
    // tutorial assigned after Start is still found.
    if (!battleTutorialFlights) battleTutorialFlights = dynamic_cast<BattleTutorialFlights*>(battleTutorial.Get());
    return battleTutorialFlights.Get();
}

engine::Routine BattleTutorialFlights_PC::Lessons() {
    BattleTutorialFlights* tutorial = Flights();
    if (tutorial == nullptr) co_return;
    co_yield tutorial->GreetingsCommander();
    // The call is virtual, so a derived part's own turning lesson runs at this point in the
    // sequence.
    co_yield MoveLesson();
    co_yield ThrottleKeysLesson("WS_Btns", false);
    co_yield tutorial->PickUpBonusLesson();
    co_yield ShotsLesson(kVoiceFireButtons, true);
    co_yield tutorial->KillEnemiesLesson();
    co_yield tutorial->ShowReminder();
}

engine::Routine BattleTutorialFlights_PC::MoveLesson() { return TurnKeysLesson("AD_Btns"); }

// The routine keeps only the view, not the characters, and reads it after the message has been
// yielded. Callers must pass text that outlives the routine, such as a literal.
engine::Routine BattleTutorialFlights_PC::TurnKeysLesson(std::string_view altKeys) {
    BattleTutorialFlights* tutorial = Flights();
    if (tutorial == nullptr) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
    co_yield tutorial->ShowTutorMessage(KeyMove, kBattleTutorialFlightsPcVoiceFlightMoveButtons);
    SetBtnsSprite(spr.Get(), "arrowBtns");
    if (!altKeys.empty()) SetBtnsSprite(sprAlt.Get(), altKeys);
    SwitchStickOn(0);
    co_yield tutorial->CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialFlights_PC::ThrottleKeysLesson(std::string_view altKeys, bool blink) {
    BattleTutorialFlights* tutorial = Flights();
    if (tutorial == nullptr) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::throttle);
    co_yield tutorial->ShowTutorMessage(KeyThrottle, kVoiceThrottleButtons);
    SetBtnsSprite(sprAlt.Get(), altKeys);
    // This has to come before the check, which counts only distance flown with the throttle above
    // MIN_THROTTLE_LEVEL.
    BattleTutorialFlights::SwitchThrottle(true);
    // Without blink the throttle sprites are not shown here, but the check still settles that
    // group to full alpha when it succeeds.
    if (blink) tutorial->ShowAndBlink(&GUIControlSpriteGroups::throttleLevelSprites);
    co_yield tutorial->CheckIfThrottleLessonIsDone();
    co_yield HideTutorMessage();
}

}  // namespace tutorials

using BattleTutorialFlights_PC = tutorials::BattleTutorialFlights_PC;
KR_COMPONENT(BattleTutorialFlights_PC, KR_BATTLE_TUTORIAL_PC_PART_FIELDS);
