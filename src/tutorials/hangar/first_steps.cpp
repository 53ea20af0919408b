/*
 * Runs two tutorials of a single step each. Init hands SetParams the page name and tutorial index
 * and then refreshes, the parts routine builds the tutor with its speech bubble, and one
 * dispatcher event ends the step through Tutorial::OnCloseEvent. Only the name step replaces the
 * refresh, because its voice line has to wait for the announcer.
 */
#include "src/tutorials/hangar/first_steps.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/voice_dispatcher.h"
#include "src/gui/pages/main_menu_buttons.h"

KR_COMPONENT(EnterNameTutorial);
KR_COMPONENT(GoToBattleTutorial);

namespace {

// Either flag is enough: with nickRejected set and nickEntered clear, the name step still counts
// as done.
bool HasName() { return ProfileInfo::nickEntered || ProfileInfo::nickRejected; }

}  // namespace

bool EnterNameTutorial::IsActive() const { return !HasName() && Tutorial::IsActive(); }

void EnterNameTutorial::Init() {
    Tutorial::Init();
    SetParams("EnterName", static_cast<std::int32_t>(Tutorials::enterName));
    Refresh();
    // A player who is already named would not see the step, so it closes here instead of waiting
    // for NickNameManuallyChanged.
    if (HasName()) CloseTutorial();
}

void EnterNameTutorial::Subscribe(bool subscribe) {
    if (subscribe) {
        Dispatcher::Subscribe(EventId::NickNameManuallyChanged, {this, &Tutorial::OnCloseEvent}, Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Unsubscribe(EventId::NickNameManuallyChanged, {this, &Tutorial::OnCloseEvent});
    }
}

engine::Routine EnterNameTutorial::InstantiateTutorialParts() {
    engine::Ref<engine::GameObject> character;
    co_yield TutorCharacter(MenuButton(&MainMenuButtons::VehicleShopBtn), &character);
    // The nested routine fills the reference; if it is still empty there is nothing to attach the
    // bubble to.
    if (!character) co_return;
    co_yield SpeechBubble(*character, "tutorialMessage_0", MessageXOffset(), MessageYOffset());
}

engine::Routine EnterNameTutorial::RefreshingRoutine() {
    const bool active = IsActive();
    SwitchWrapper(active);
    RequestPanels(!active);
    co_yield engine::EndOfFrame{};
    // A refresh during the wait has already updated the wrapper and panels and stops here, so one
    // voice request is pending at most.
    if (m_waitingForAnnouncer) co_return;
    m_waitingForAnnouncer = true;
    while (!VoiceDispatcher::IsInitialized()) co_yield engine::NextFrame{};
    m_waitingForAnnouncer = false;
    // Asked again because the player may have entered a name during the wait.
    if (IsActive()) PlayVoiceOnce();
}

void GoToBattleTutorial::Init() {
    Tutorial::Init();
    SetParams("MainMenu", static_cast<std::int32_t>(Tutorials::goToBattle));
    Refresh();
}

void GoToBattleTutorial::Subscribe(bool subscribe) {
    if (subscribe) {
        Dispatcher::Subscribe(EventId::WentToBattle, {this, &Tutorial::OnCloseEvent}, Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &Tutorial::OnCloseEvent});
    }
}

engine::Routine GoToBattleTutorial::InstantiateTutorialParts() {
    engine::Ref<engine::GameObject> character;
    co_yield TutorCharacter(MenuButton(&MainMenuButtons::VehicleShopBtn), &character);
    if (!character) co_return;
    co_yield SpeechBubble(*character, "tutorialMessage_1", MessageXOffset(), MessageYOffset());
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::GoToBattleBtn));
}
