// The autopilot's look at the hangar's server-fed pages before it goes to battle, once a run: it
// logs the leaderboard box's first page with its rows once the box has received, and the day's
// quest set; then it opens the player card of another player of that page, logs what the card
// shows and goes back. A box or card that does not come within a few seconds is logged and left.
// Main thread only.
#pragma once

namespace client {

class HangarPagesNotes {
public:
    // Real seconds the box and the card may take.
    static constexpr float kWait = 10.0f;

    // Moves the look on by one frame; false once it is over.
    bool Update(float realSeconds);

private:
    enum class Phase { Leaderboard, Card, Done };

    void NoteQuests();
    // Asks for the card of another player of the noted page; false when there is none.
    bool AskForCard();

    Phase m_phase = Phase::Leaderboard;
    float m_for = 0.0f;
    bool m_questsNoted = false;
};

}  // namespace client
