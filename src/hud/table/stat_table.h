// `StatTable`: the battle's score board and the modal screen of the moments when the player is out
// of play. It lists the participants in one column (deathmatch) or two (team battle, the own team
// first, the own row always shown with its true rank) and shows the footer of the state it was
// opened in: after the own death (respawn countdown, hastened respawn, respawn bonuses for gold),
// to quit, while waiting for the exit (exit countdown) and at the battle's end (end and share).
// Every show and hide is announced with `OnStatTableChangeVisibility`. One per battle scene: the
// battle flow reaches it through `StatTableLink`, the rest of the interface through its statics.
// Handles `NetJoinedRoom`, `MyTankRespawned`, `BeforeReconnecting`, `TroubleDisconnect` and
// `TeamScoreChanged` (priority 3, from creation to destruction). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "src/battle/stat_table_link.h"
#include "src/core/event_id.h"
#include "src/hud/table/bonus_buying_info.h"
#include "src/hud/table/stat_table_row.h"

class ActivatedUpDownButton;
class Counter;
class EventInfo;
class PlayerStat;
namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine
namespace ui {
class TextMesh;
class UIItem;
}  // namespace ui

class StatTable : public engine::Behaviour {
public:
    using TableState = StatTableState;
    using Rows = StatTableLink::Rows;
    enum class RowType : std::int32_t { Own = 0, Friend = 1, Enemy = 2 };

    std::shared_ptr<engine::ObjectTemplate> ownRowTemplate;
    std::shared_ptr<engine::ObjectTemplate> otherRowTemplate;
    std::shared_ptr<engine::ObjectTemplate> friendRowTemplate;
    std::shared_ptr<engine::ObjectTemplate> friendEmptyRow;
    std::shared_ptr<engine::ObjectTemplate> enemyEmptyRow;
    float rowSpacing = 0.0f;
    engine::Ref<engine::GameObject> afterDeathPart;
    engine::Ref<engine::GameObject> quitPart;
    engine::Ref<engine::GameObject> waitingExitPart;
    engine::Ref<engine::GameObject> battleEndPart;
    engine::Ref<Counter> counter;
    engine::Ref<Counter> exitCounter;
    std::vector<engine::Ref<engine::GameObject>> objectsActivatedIfNewbieSandBox;
    std::vector<engine::Ref<engine::GameObject>> objectsActivatedIfVip;
    std::vector<engine::Ref<engine::GameObject>> objectsDisactivatedIfVip;
    std::vector<engine::Ref<engine::GameObject>> objectsActivatedIfDeathmatch;
    std::vector<engine::Ref<engine::GameObject>> objectsActivatedIfTeamMode;
    engine::Ref<ActivatedUpDownButton> btnHasten;
    engine::Ref<ActivatedUpDownButton> btnBuyBonusAttack;
    engine::Ref<ActivatedUpDownButton> btnBuyBonusReload;
    engine::Ref<ui::TextMesh> lblAttackBonusPrice;
    engine::Ref<ui::TextMesh> lblReloadBonusPrice;
    engine::Ref<ui::TextMesh> lblHeader;
    engine::Ref<ui::TextMesh> lblMyTeamScore;
    engine::Ref<ui::TextMesh> lblEnemyTeamScore;
    engine::Ref<engine::Transform> tableBody;
    engine::Ref<engine::Transform> tableBody2;
    // The buttons whose clicks reach the handlers below; the two bonus buttons' clickable items
    // sit on their objects.
    engine::Ref<ui::UIItem> btnBackToGame;
    engine::Ref<ui::UIItem> btnExitToHangar;
    engine::Ref<ui::UIItem> btnQuitCancel;
    engine::Ref<ui::UIItem> btnEnd;
    engine::Ref<ui::UIItem> btnShare;

    // The live one, or null.
    static StatTable* Instance();
    // Requests the table in `state`; nothing without a table.
    static void Show(const Rows& rows, std::int32_t ownId, TableState state);
    static void Hide();
    // Refills the rows of a shown table, keeping its state; the end table keeps the results.
    static void Refresh(const Rows& rows);
    static bool OnScreen();
    // `None` without a table.
    static TableState State();
    // Raised when the respawn countdown ends; emptied with the table.
    inline static engine::Event<> OnStopRespawnCounter;

    // The statistics the table was last filled from.
    const Rows& ShownRows() const { return rows; }
    const std::vector<engine::Ref<StatTableRow>>& FriendRows() const { return friendRows; }
    const std::vector<engine::Ref<StatTableRow>>& EnemyRows() const { return enemyRows; }
    StatTableRow* MainRow() const { return mainRow.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& FriendEmptyRows() const { return friendEmptyRows; }
    std::int32_t CurrentBonusPrice() const { return currentBonusPrice; }

    // Button handlers.
    void OnHasten();
    void OnBuyBonusClick(ui::UIItem* button);
    void OnBackToGameClick();
    void OnExitToHangarClick();
    void QuitCancel();
    void OnEndClick();
    void OnShareButtonPress();
    void SetLoading(bool loading);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildRows();
    StatTableRow* MakeRow(RowType type, engine::Transform* parent);
    void SetUp(TableState shownState);
    void FillRowsTeam();
    void FillRowsDM();
    std::int32_t FillRowsSpecial(const std::vector<PlayerStat*>& ordered, std::vector<engine::Ref<StatTableRow>>& pool,
                                 std::int32_t count, bool hasOwnStat);
    void ClearPool(std::vector<engine::Ref<StatTableRow>>& pool);
    void WriteTeamScores();
    void StopRespawnCounter();
    void OnExitCounterStop();
    void Bind(bool bind);
    void OnNetJoinedRoom(EventId id, EventInfo* info);
    void OnMyTankRespawned(EventId id, EventInfo* info);
    void OnDisconnect(EventId id, EventInfo* info);
    void OnTeamScoreChanged(EventId id, EventInfo* info);

    inline static std::function<void()> scheduledShow;

    Rows rows;
    std::vector<engine::Ref<engine::GameObject>> friendEmptyRows;
    std::vector<engine::Ref<engine::GameObject>> enemyEmptyRows;
    engine::Ref<StatTableRow> mainRow;
    std::vector<engine::Ref<StatTableRow>> friendRows;
    std::vector<engine::Ref<StatTableRow>> enemyRows;
    bool initiated = false;
    float rowHeight = 0.0f;
    bool onScreen = false;
    TableState state = TableState::AfterDeath;
    BonusBuyingInfo buyAttack;
    BonusBuyingInfo buyReload;
    bool bonusBought = false;
    bool waitingForExit = false;
    std::int32_t currentBonusPrice = 1;
    bool isLoading = false;
};
