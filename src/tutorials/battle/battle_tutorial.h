// `tutorials::BattleTutorial`: the base of a new player's lesson battle. It shows the tutor's
// messages, blinks the taught controls, steers the 3D pointer arrow to the nearest bonus or enemy,
// counts kills, runs the variant's lessons one after another and then ends the battle with
// `FinishedTutorial`; the skip button ends it early. Lives on the "BattleTutorial" template under
// the battle interface; at most one per run (`Instance`). Handles `BattleEnd`, `TankKilled`,
// `OnStatTableChangeVisibility`, `OnExitToHangar` (priority 3), `BattleGUIIntialized` (priority 4,
// when the interface is not up yet) and `ItemTaken` during the bonus lesson; sends
// `BattleLessonStarted`, `BattleLessonAccomplished`, `VoiceRequired` and `BattleTutorialSkipping`.
// Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/battle/battle_tutorial.h"
#include "src/core/event_id.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine
namespace ui {
class BaseSprite;
class CameraAnchor;
class TextMesh;
class UIItem;
}  // namespace ui
class BonusItem;
class GUIControlSpriteGroups;
class EventInfo;
class SpriteFromRes;

namespace tutorials {

class BattleTutorial_PC_Part;
class SkipLessonButton;

class BattleTutorial : public engine::Behaviour {
public:
    using BattleLessons = ::BattleTutorial::BattleLessons;
    using Sprites = std::vector<engine::Ref<ui::BaseSprite>>;
    enum class AnimDirections : std::int32_t { straight = 0, reversed = 1 };
    enum class BlinkingMode : std::int32_t { hard = 0, smooth = 1 };

    static constexpr float BLINKING_INTERVAL = 0.2f;
    static constexpr float FADING_INTERVAL = 0.7f;
    static constexpr float DIRECTION_CHECK_TIME = 1.0f;
    static constexpr float kHideDistance = 10000.0f;

    float goalDistanceMoveLesson = 0.0f;
    std::int32_t goalShoots = 0;
    std::int32_t goalBotKills = 3;
    float delayBetweenLessons = 2.0f;
    std::vector<engine::Ref<ui::CameraAnchor>> anchors;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Animation> emersion;
    engine::Ref<ui::TextMesh> lblTutorMessage;
    engine::Ref<SkipLessonButton> skipLessonButton;
    engine::Ref<BattleTutorial_PC_Part> battleTutorial_PC_Part;
    engine::Ref<SpriteFromRes> mainCharacterTexture;

    // The running one, or null.
    static BattleTutorial* Instance();
    static BattleLessons CurrentBattleLesson();
    // Stores the lesson and sends `BattleLessonStarted` with it.
    static void SetCurrentBattleLesson(BattleLessons lesson);
    static bool IsCompleted();

    std::int32_t GoalShoots() const { return goalShoots; }
    // 2 in the titles `Lokmara` and `Ugrastan`, else the template's value.
    std::int32_t GoalBotKills() const;
    engine::Animation* Emersion() const;
    ui::TextMesh* LblTutorMessage() const;
    bool TutorMessageVisible() const { return tutorMessageVisible; }
    void SetTutorMessageVisible(bool value) { tutorMessageVisible = value; }
    static engine::Vector3 ArrowPosition();

    virtual std::string KeyGreetings() const { return "tutorialMessage_5"; }
    virtual std::string KeyMove() const { return "tutorialMessage_86"; }
    virtual std::string KeyTurret() const { return "tutorialMessage_87"; }
    virtual std::string KeyUpDown() const { return "tutorialMessage_7"; }
    virtual std::string KeyPickUpBonus() const { return "tutorialMessage_8"; }
    virtual std::string KeyFire() const { return "tutorialMessage_9"; }
    virtual std::string KeyKillEnemies() const { return "tutorialMessage_11"; }
    virtual std::string KeyReminder() const { return "tutorialMessage_82"; }
    virtual std::int32_t KeyVoiceReminder() const { return 65; }

    void Awake() override;
    void OnDestroy() override;

    // Called once the battle interface is up: hides the controls and runs the lessons.
    virtual void Init(EventId id, EventInfo* info);
    virtual void SetActiveControls(bool activate);
    // The lessons for touch screens, the whole content of the tutorial.
    virtual engine::Routine Lessons() = 0;
    virtual engine::Routine ShowTutorMessage(std::string textKey, std::int32_t voiceKey);
    virtual void SetTutorialMessage(const std::string& textKey, std::int32_t voiceKey);
    virtual engine::Routine HideTutorMessage();
    virtual engine::Routine MoveLesson();
    // The move lesson with another voice; the helicopters' move lesson is the tanks' with theirs.
    engine::Routine MoveLessonWithVoice(std::int32_t voiceKey);
    virtual engine::Routine GetClosestBonus();
    virtual void SetUpArrow();
    virtual engine::Routine CheckIfMoveLessonIsDone();
    virtual engine::Routine FireLesson();
    virtual engine::Routine KillEnemiesLesson();

    // Waits until the battle statistic reaches `goal`, reports `lesson`, stops the blinking and leaves
    // `group` fully shown.
    engine::Routine AwaitShots(const char* statistic, std::int32_t goal, BattleLessons lesson,
                               std::vector<engine::Ref<ui::BaseSprite>> GUIControlSpriteGroups::*group);
    engine::Routine GreetingsCommander();
    engine::Routine PickUpBonusLesson();
    engine::Routine GetClosestEnemy();
    engine::Routine ShowReminder();
    void TurnArrow(const engine::Transform& target);
    void InitBlinkingRoutines(const Sprites& sprites, BlinkingMode mode);
    void StopBlinkingRoutines();
    void SetAnimationDirection(AnimDirections direction);
    // The skip button's click.
    void Skip(ui::UIItem* item);
    void Complete(EventId id, EventInfo* info);

    // Shared with the variants and the keyboard parts.
    static void Report(BattleLessons lesson);
    static void RequireVoice(std::int32_t voiceKey);
    static void SetSpritesAlpha(const Sprites& sprites, float alpha);
    // The seconds the panel's slide takes; 0 without an animation.
    float EmersionLength() const;
    bool AllBotsDead() const { return allBotsDead; }
    std::int32_t BotKills() const { return botKills; }
    // Starts a lesson's search or check on this component, so a skip or the battle's end stops it.
    engine::RoutineHandle Launch(engine::Routine routine) { return StartRoutine(std::move(routine)); }

protected:
    // The kill lesson after `creations` bot creations; with `showFire` the fire button and gun sight
    // come on before the arrow.
    engine::Routine KillEnemies(std::int32_t creations, bool showFire);
    // Places the kill lesson's bots once they are created; they stay where they are by default.
    virtual void LineUpBots() {}
public:
    // Every stick of the interface on or off.
    static void SwitchSticks(bool on);
    // Every stick of the interface hidden.
    static void HideSticks();
    static void ShowGroups(std::initializer_list<Sprites GUIControlSpriteGroups::*> groups, bool shown);

protected:
    // Shows or hides the arrow object.
    void ShowArrow(bool shown);
    // Loops until `done`, the arrow turned towards `target()` while there is one.
    template <class Done, class Target>
    engine::Routine SteerArrow(Done done, Target target);

    bool isNotFireLessonInAircrafts = true;
    bool allBotsDead = false;
    bool bonusLessonIsDone = false;
    std::int32_t botKills = 0;
    engine::Ref<BonusItem> closestBonus;
    engine::Ref<engine::GameObject> closestEnemy;
    engine::RoutineHandle bonusFindingRoutine;
    engine::RoutineHandle enemyFindingRoutine;
    std::vector<engine::RoutineHandle> blinkingRoutines;

private:
    engine::Routine Tutorial();
    engine::Routine Skipping();
    engine::Routine CheckIfPickUpBonusLessonIsDone();
    void StopLessons();
    void OnBattleEnd(EventId id, EventInfo* info);
    void CountBotKills(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
    void OnPickUpBonus(EventId id, EventInfo* info);
    void SetupCharacterTexture();
    void SetCameraToAnchors();
    void BindSkip(bool bind);

    bool tutorMessageVisible = false;
    bool initSubscribed = false;
    // The table's offset is applied once per change, so repeated notices cannot walk the panel away.
    bool panelsHidden = false;
    inline static BattleLessons s_currentBattleLesson = BattleLessons::greetings;
};

}  // namespace tutorials

// The template fields every lesson variant registers first.
#define KR_BATTLE_TUTORIAL_FIELDS                                                                              \
    KR_FIELD(goalDistanceMoveLesson), KR_FIELD(goalShoots), KR_FIELD(goalBotKills), KR_FIELD(delayBetweenLessons), \
        KR_FIELD(anchors), KR_FIELD(arrow), KR_FIELD(emersion), KR_FIELD(lblTutorMessage),                      \
        KR_FIELD(skipLessonButton), KR_FIELD(battleTutorial_PC_Part), KR_FIELD(mainCharacterTexture)
