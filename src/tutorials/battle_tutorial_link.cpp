/*
 * Answers questions about the lesson battle from `tutorials::BattleTutorial`, whose prefix must
 * stay because the bare name means this class's base; a live instance counts as running, while the
 * other two answers need no instance.
 */
#include "src/tutorials/battle_tutorial_link.h"

#include "platform/engine/game_object.h"
#include "src/tutorials/battle/battle_tutorial.h"
#include "src/tutorials/tutorials_controller.h"

void BattleTutorialLink::AddController(engine::GameObject& object) { object.AddComponent<TutorialsController>(); }

bool BattleTutorialLink::IsRunning() const { return tutorials::BattleTutorial::Instance() != nullptr; }

bool BattleTutorialLink::IsCompleted() const { return tutorials::BattleTutorial::IsCompleted(); }

BattleTutorial::BattleLessons BattleTutorialLink::CurrentBattleLesson() const {
    return tutorials::BattleTutorial::CurrentBattleLesson();
}
