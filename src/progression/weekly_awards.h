// `WeeklyAwards`: the weekly award page ("WeeklyAwards"): the tournament awards that the profile
// announced when the hangar started, one after the other; each acknowledge shows the next and
// the last one returns to the main menu. A queueable page's component; the live one is its
// class's `Instance`. Main thread only.
#pragma once

#include <deque>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/progression/award_for_place.h"
#include "src/progression/weekly_award.h"
#include "src/progression/weekly_awards_frame.h"

class EventInfo;
class UniAlignerBase;
namespace ui {
class TextMesh;
class UIItem;
class UILayout;
}  // namespace ui

class WeeklyAwards : public engine::Behaviour, public IQueueablePage {
public:
    static constexpr const char* kPageName = "WeeklyAwards";

    engine::Ref<ui::TextMesh> awardLabel;
    engine::Ref<ui::TextMesh> regionLabel;
    engine::Ref<ui::UILayout> layoutToBeResized;
    KR::Models::AwardForPlace awardForPlace;
    std::vector<engine::Ref<UniAlignerBase>> aligners;
    // The acknowledge and share buttons.
    engine::Ref<ui::UIItem> btnTake;
    engine::Ref<ui::UIItem> btnShare;

    static WeeklyAwards* Instance();

    // On AfterHangarInit: queues the profile's announced awards (taking them from the profile).
    void EnqueueWeeklyAwards(EventId id = EventId::AfterHangarInit, EventInfo* info = nullptr);
    // On WeeklyAwardsChanged: opens the page, shows the next award or closes it.
    void WeeklyAwardsChanged(EventId id = EventId::WeeklyAwardsChanged, EventInfo* info = nullptr);
    void BeforeActivation() override;
    void Activated() override {}
    void TakeWeeklyAwardsBtn();
    void ShareWeeklyAwardsBtn();

    KR::Models::WeeklyAwardsArea AwardArea() const { return awardArea; }
    std::size_t QueuedCount() const { return weeklyAwards.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowWeeklyAwardPage(const KR::Models::WeeklyAward& award);

    KR::Models::WeeklyAwardsArea awardArea = KR::Models::WeeklyAwardsArea::World;
    std::deque<KR::Models::WeeklyAward> weeklyAwards;
    // The frame as the scene made it.
    WeeklyAwardsFrame::Defaults frameDefaults;
};
