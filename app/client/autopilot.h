// The autopilot of the headless client: it answers what a player would. It clicks the recommended
// server row (the first row when none is recommended after a while), answers the retry question
// "yes" a bounded number of times and then "no", closes critical and informational messages, and
// plays `battles` battles from the hangar (a new player's hangar tutorials first, which may take it
// into battle themselves; before the first, the hangar's shopping list and a look at its
// leaderboard, quests and a player card; then the
// main menu's battle button, then, when the level asks for it, the centred card of the map
// selection page and, on the consumables page, one repair-kit pack a run before its battle button;
// the battle through its battle hands, the stat table's end button; the account-linking page the
// results lead to once, by its back button or the back key); a hangar that does not lead
// to the battle within a minute ends the run, naming the page it stayed on. It notes every kill
// it sees and the rows of the final table,
// and asks the application to quit once the hangar is open again
// and the scenes it was given to go to next (`then`) have each had their turn. With a platoon pilot
// it enters a platoon's room from the map selection page; with a chat pilot it visits the hangar
// chat once its battles are played. A behaviour on a
// surviving object that main makes; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/client/chat_pilot.h"
#include "app/client/hangar_pages_notes.h"
#include "app/client/hangar_shopper.h"
#include "app/client/hangar_tutorial_pilot.h"
#include "app/client/platoon_pilot.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "src/core/event_id.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/server_chooser.h"

class EventInfo;

namespace client {

class Autopilot : public engine::Behaviour {
public:
    static constexpr int kMaxRetries = 3;
    // Seconds of waiting for a recommendation before the first row is taken.
    static constexpr float kRecommendationWait = 5.0f;
    // A start-up that has not reached the hangar by then is stuck: the autopilot gives up.
    static constexpr float kMaxStartupSeconds = 60.0f;
    // Real seconds a scene of `then` gets to open before the next one is asked for.
    static constexpr float kThenSeconds = 2.0f;
    // The `then` entry that asks for no scene: the loading scene opens whatever it holds.
    static constexpr const char* kWhateverItHolds = "-";
    // Real seconds a player looks at the hangar or the final table before pressing its button.
    static constexpr float kButtonDelay = 1.0f;
    // Game seconds of the first battle before its capture.
    static constexpr float kBattleCaptureAfter = 10.0f;
    // Game seconds from pressing the battle button to being back in the hangar before the
    // autopilot gives up: longer than any battle the servers set.
    static constexpr float kMaxBattleSeconds = 1800.0f;
    // Real seconds the map selection waits for the relay lobby's room counts at most.
    static constexpr float kRoomCountsWait = 10.0f;
    // Driven seconds from pressing the battle button to the battle scene's opening.
    static constexpr float kMaxHangarLeaveSeconds = 60.0f;

    // One row of the final table as this client showed it.
    struct ScoreRow {
        std::int32_t playerId = 0;
        std::string name;
        int kills = 0;
        int deaths = 0;
        int score = 0;
    };

    // What one battle gave, as the summary line reports it.
    struct BattleRecord {
        std::string map;
        std::string cause;
        float seconds = 0.0f;
        int kills = 0;
        int deaths = 0;
        // The own vehicle's comebacks after its deaths.
        int respawns = 0;
        int experience = 0;
        int silver = 0;
        std::string hangar;
        // The final table's end button was pressed.
        bool left = false;
        std::vector<ScoreRow> table;
    };

    // Battles to play from the hangar before the scenes of `then`.
    int battles = 0;
    // Once the hangar is open, each of these in turn through the loading scene.
    std::vector<std::string> then;
    // A file the first battle waits for on the consumables page, the hangar's last step (none: it
    // does not wait), so that the later players of a shared room start their battle clocks moments
    // after the first.
    std::string battleAfter;
    // On the map selection page before a battle, the way into a platoon's room.
    std::optional<PlatoonPilot> platoon;
    // Once the battles are played, a visit to the hangar chat before `then`.
    std::optional<ChatPilot> chat;
    // A folder for captures of the hangar before the first battle, of that battle and of its final
    // table ("hangar.png", "battle.png", "final_table.png"); empty: none are taken.
    std::string screens;

    const std::vector<BattleRecord>& Battles() const { return m_battles; }
    // What the run bought in the hangar, in order.
    std::vector<std::string> Purchases() const;

    bool HangarReached() const { return m_hangar.has_value(); }
    const std::string& HangarScene() const { return *m_hangar; }
    // Real seconds from the engine's start to the hangar's first opening.
    float HangarReachedAfter() const { return m_hangarReachedAfter; }
    // The last message that ended the run (critical) or the reason the autopilot gave up; empty
    // when nothing said. A start-up that quit by itself over a set the content server does not
    // hold says so, naming the bundle.
    std::string StopReason() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnMessage(const MessageBox::Data& message);
    void OnHangarOpened(const std::string& scene);
    void OnBattleEnd(EventId id, EventInfo* info);
    void OnVehicleKilled(EventId id, EventInfo* info);
    void OnVehicleRespawned(EventId id, EventInfo* info);
    void OnOwnVehicleAppeared(EventId id, EventInfo* info);
    void PressBattleButton();
    // A battle record from now, for a battle the autopilot or the game itself entered.
    void BeginBattle();
    // The way through the hangar's pages after the battle button, until the battle scene opens;
    // false once it gave up.
    bool WalkToTheBattle();
    // One repair-kit pack a run on the consumables page; true while its purchase is under way.
    bool ShopOnTheConsumablesPage();
    bool HoldingTheBattle();
    // The final table's end button, once the battle is over and the table shows it.
    void LeaveTheBattle();
    void NoteMissingBundle();
    // " (missing bundle <address>)" once one is noted, else nothing.
    std::string MissingBundleNote() const;
    // What the battle under way lacks to count as played (it opened, ended, and the game server
    // took its report), or nothing.
    std::string MissingPartOfTheBattle() const;
    void GiveUp(const std::string& reason);
    // Captures the screen into `screens` once per name, halfway through a button's wait, so the
    // capture shows what the button leaves.
    void Capture(const char* name, bool& taken);
    void OnSceneLoaded(engine::Scene scene);
    // Goes to the next scene of `then`, or quits after the last.
    void NextScene();
    void ChooseServer();

    // The name of the box's button to press.
    std::optional<std::string> m_pendingAnswer;
    int m_retries = 0;
    float m_windowOpenFor = 0.0f;
    // The loading scene's server window, found once when a scene opens: searching every scene
    // for it each frame was a fifth of a battle frame.
    engine::Ref<Kroval::Loading::ServerChooser> m_chooser;
    float m_runningFor = 0.0f;
    std::optional<std::string> m_hangar;
    float m_hangarReachedAfter = 0.0f;
    // The entry of `then` being gone to, and for how long.
    std::optional<std::size_t> m_then;
    float m_thenFor = 0.0f;
    std::string m_stopReason;
    // The bundle the content server said it does not hold, noted during the start-up (the
    // downloader that knows it is gone by the time the start-up gives up).
    std::string m_missingBundle;
    // The battle under way: since the battle button, and the record it fills.
    std::optional<BattleRecord> m_battle;
    float m_battleFor = 0.0f;
    // Driven seconds since the battle button while the hangar is still open.
    float m_leavingFor = 0.0f;
    float m_battleStartedAt = 0.0f;
    // Game time of the own vehicle's death it has not come back from yet.
    std::optional<float> m_ownDeathAt;
    int m_experienceBefore = 0;
    int m_silverBefore = 0;
    // Real seconds the current button (battle or end) has been waiting to be pressed.
    float m_buttonFor = 0.0f;
    bool m_pressBattle = false;
    bool m_hangarCaptured = false;
    bool m_battleCaptured = false;
    bool m_tableCaptured = false;
    // The back key went down in the last update; it comes up in this one.
    bool m_backKeyDown = false;
    std::vector<BattleRecord> m_battles;
    static constexpr std::int32_t kRepairKit = 1;
    // The shopping before the first battle.
    HangarShopper m_shopper;
    HangarPagesNotes m_pagesNotes;
    // A new player's hangar tutorials, followed before any shopping.
    HangarTutorialPilot m_tutorials;
    bool m_shopped = false;
    bool m_dailyBonusTapped = false;
    bool m_holding = false;
    bool m_buyingRepairKit = false;
    bool m_repairKitBought = false;
    bool m_chatting = false;
};

}  // namespace client
