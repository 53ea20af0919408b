// The one-step tutorials: `EnterNameTutorial` (1) on the nickname page, closed when the player
// names himself (`NickNameManuallyChanged`) or already has a name, and `GoToBattleTutorial` (2)
// on the main menu, closed on `WentToBattle`. Both hide the leaderboard box while they show (the
// battle step the right panel too) and ask for their voice line once. Made by the tutorials
// controller; main thread only.
#pragma once

#include "src/tutorials/hangar/tutorial.h"

class EnterNameTutorial : public Tutorial {
public:
    bool IsActive() const override;
    float MessageYOffset() const override { return EnterNameMessageYOffset(Tutorial::MessageYOffset()); }
    void Init() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    // Waits for the announcer before the voice; one wait at a time however often it refreshes.
    engine::Routine RefreshingRoutine() override;
    std::uint8_t HiddenPanels() const override { return kScoresPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return VoiceEventKey::EnterNameLesson; }
    void Subscribe(bool subscribe) override;

private:
    bool m_waitingForAnnouncer = false;
};

class GoToBattleTutorial : public Tutorial {
public:
    void Init() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kScoresPanel | kRightPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return VoiceEventKey::GoToBattleLesson; }
    void Subscribe(bool subscribe) override;
};
