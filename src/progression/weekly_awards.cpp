/*
 * Shows the player's weekly awards one at a time from a queue. When the hangar is ready, the
 * announced awards are moved into the queue and WeeklyAwardsChanged is sent; its handler queues
 * the page, fills the open page with the next award, or returns to the main menu once none is
 * left. The take button only sends that same event, so one handler decides each step. An award
 * leaves the queue when it is shown, not when it is acknowledged.
 */
#include "src/progression/weekly_awards.h"

#include <exception>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/dispatcher.h"
#include "src/data/clan.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/uni_aligner_base.h"
#include "src/gui/pages/gui_pager.h"
#include "src/progression/leagues.h"
#include "src/progression/weekly_awards_frame.h"

KR_COMPONENT(WeeklyAwards, KR_FIELD(awardLabel), KR_FIELD(regionLabel), KR_FIELD(layoutToBeResized),
             KR_FIELD(awardForPlace), KR_FIELD(aligners), KR_FIELD(btnTake), KR_FIELD(btnShare));

using KR::Models::WeeklyAward;
using KR::Models::WeeklyAwardsArea;

namespace {

WeeklyAwards* g_weeklyAwards = nullptr;

constexpr float kHeaderRowHeight = 85.0f;
constexpr float kZundrakHeaderRowHeight = 66.0f;

// With the leagues on an award has a price per league: the one of the league it was won in (the
// previous tournament's), else the first.
std::optional<ProfileInfo::Price> ShownPrice(const WeeklyAward& award) {
    if (!Leagues::Enabled()) return award.Award();
    const auto& prices = award.LeagueAwardDict();
    if (!prices || prices->empty()) return std::nullopt;
    const Clan* clan = ProfileInfo::clan.get();
    // A clan award goes by the clan's last league, the others by the player's own; a clan award
    // without a clan at hand falls back to the player's. If the award lists Gold first and has no
    // entry for the league won, the Gold price is shown.
    const League won = award.Area() == WeeklyAwardsArea::Clans && clan != nullptr ? clan->lastLeague : ProfileInfo::LastLeague;
    return award.LeaguePrice(won).value_or(prices->front().second);
}

}  // namespace

WeeklyAwards* WeeklyAwards::Instance() { return g_weeklyAwards; }

void WeeklyAwards::Awake() {
    g_weeklyAwards = this;
    // Before the page is first shown, so that a filling before then starts from the scene's frame.
    frameDefaults = WeeklyAwardsFrame::Capture(layoutToBeResized.Get());
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &WeeklyAwards::EnqueueWeeklyAwards}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::WeeklyAwardsChanged, {this, &WeeklyAwards::WeeklyAwardsChanged},
                          Dispatcher::NORMAL_PRIORITY);
    if (btnTake) btnTake->OnClick.Add({this, &WeeklyAwards::TakeWeeklyAwardsBtn});
    if (btnShare) btnShare->OnClick.Add({this, &WeeklyAwards::ShareWeeklyAwardsBtn});
}

void WeeklyAwards::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &WeeklyAwards::EnqueueWeeklyAwards});
    Dispatcher::Unsubscribe(EventId::WeeklyAwardsChanged, {this, &WeeklyAwards::WeeklyAwardsChanged});
    if (btnTake) btnTake->OnClick.Remove({this, &WeeklyAwards::TakeWeeklyAwardsBtn});
    if (btnShare) btnShare->OnClick.Remove({this, &WeeklyAwards::ShareWeeklyAwardsBtn});
    // Clears the pointer only if it is still this page's, so a newer instance isn't lost.
    if (g_weeklyAwards == this) g_weeklyAwards = nullptr;
}

void WeeklyAwards::EnqueueWeeklyAwards(EventId, EventInfo*) {
    // Shown once per load of the profile.
    const Json announced = std::exchange(ProfileInfo::weeklyAwardsDict, Json::object());
    // New awards go to the back, behind those still waiting.
    for (WeeklyAward& award : KR::Models::ReadWeeklyAwards(announced)) weeklyAwards.push_back(std::move(award));
    // Sent even when nothing was announced; with an empty queue and the page closed the handler
    // does nothing.
    Dispatcher::SendLocalEvent(EventId::WeeklyAwardsChanged);
}

void WeeklyAwards::WeeklyAwardsChanged(EventId, EventInfo*) {
    const std::string* active = GUIPager::ActivePageName();
    // Whether the page is open picks the step. With two awards and the page closed, the page is
    // queued once; opening it shows the first, the first take shows the second, and the next take
    // finds the queue empty and leaves.
    const bool open = active != nullptr && *active == kPageName;
    if (!weeklyAwards.empty()) {
        if (open) {
            BeforeActivation();
        } else if (!GUIPager::QueueContainsPage(kPageName)) {
            GUIPager::EnqueuePage(kPageName, true);
        }
    } else if (open) {
        GUIPager::ToMainMenu();
    }
}

void WeeklyAwards::BeforeActivation() {
    if (weeklyAwards.empty()) return;
    // Taken out before it is shown: an award that fails to show is gone from the queue, and the
    // next take moves on instead of meeting it again.
    const WeeklyAward award = std::move(weeklyAwards.front());
    weeklyAwards.pop_front();
    try {
        ShowWeeklyAwardPage(award);
    } catch (const std::exception& failure) {
        // The player can still acknowledge the award.
        engine::Debug::LogException(failure);
    }
}

void WeeklyAwards::ShowWeeklyAwardPage(const WeeklyAward& award) {
    // Kept after the award itself is gone, because the share button needs the area later.
    awardArea = award.Area();
    const float shortening = GameData::IsGame(Game::Zundrak) ? kZundrakHeaderRowHeight : kHeaderRowHeight;
    WeeklyAwardsFrame::Resize(layoutToBeResized.Get(), frameDefaults,
                              awardArea, shortening);
    WeeklyAwardsFrame::FillTitle(awardLabel.Get(), regionLabel.Get(), KR::Models::AreaKey(awardArea), award.AreaName());
    const std::optional<ProfileInfo::Price> price = ShownPrice(award);
    // Without a price the row keeps its earlier contents, while title and frame are already those
    // of this award.
    if (price) {
        awardForPlace.Fill(std::to_string(award.Place()), *price);
    } else {
        engine::Debug::LogError("Weekly award without a price");
    }
    // Aligned last, since the texts set above can change the sizes the aligners work with.
    for (const engine::Ref<UniAlignerBase>& aligner : aligners) {
        if (aligner) aligner->Align();
    }
}

void WeeklyAwards::TakeWeeklyAwardsBtn() { Dispatcher::SendLocalEvent(EventId::WeeklyAwardsChanged); }

void WeeklyAwards::ShareWeeklyAwardsBtn() { StartRoutine(WeeklyAwardsFrame::Share(awardArea)); }
