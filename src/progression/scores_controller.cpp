/*
 * Turns one score answer into leaderboard pages and switches between them. ScoresReceived walks
 * the answer by time span and area and has UpdatePage build each leaf, which gets its page from
 * MakePage and its rows from AddRows. Each finished page hands back the player's own row, kept in
 * m_highlightedItems, from which MyPlace and GetPreferredScoresPage read. PanelChanged then shows
 * the page whose key fits both switchers and keeps a scroll position per key in m_options. The
 * building routines pause between frames, so they test their references again after a pause before
 * touching the box or a page.
 */
#include "src/progression/scores_controller.h"

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_layout.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/panel_switch.h"
#include "src/gui/widgets/activation_script.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_leagues_regroup.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_page_clans.h"
#include "src/progression/scores_page_players.h"

KR_COMPONENT(ScoresController, KR_FIELD(scrollableArea), KR_FIELD(topSwitcher), KR_FIELD(leftSwitcher),
             KR_FIELD(friendsScores), KR_FIELD(playerItemTemplate), KR_FIELD(clanItemTemplate),
             KR_FIELD(createClanItemTemplate), KR_FIELD(scoresItemLeagueHeader), KR_FIELD(playerMenuBehaviour),
             KR_FIELD(clanMenuBehaviour), KR_FIELD(minPlaceForNextPanelSwitch), KR_FIELD(spaceBetweenItems),
             KR_FIELD(mainLayout), KR_FIELD(btnToggleArrow), KR_FIELD(arrow_ActiveWhenOpened),
             KR_FIELD(arrow_ActiveWhenClosed), KR_FIELD(btnToggleActivationScript), KR_FIELD(mainBackground),
             KR_FIELD(overrideBottomPanelHeight), KR_FIELD(timer));

namespace {

constexpr const char* kFriendsKey = "friends";

// The key shared by m_pages and m_options: span "a" and area "city" give "a_city". The friends
// list belongs to no span and goes by the bare "friends" instead.
std::string PageKey(const std::string& span, const std::string& area) { return span + "_" + area; }

}  // namespace

ScoresPage* ScoresController::CurrentPage() const { return m_currentPage.Get(); }
ScoresMenuBehaviourPlayer* ScoresController::PlayerMenuBehaviour() const { return playerMenuBehaviour.Get(); }

// Looks up the switchers' current keys in m_highlightedItems. The result is empty when a switcher
// or its current panel is missing, when the answer had no such span or area, or when that page
// holds no own row.
std::optional<std::int32_t> ScoresController::MyPlace() const {
    if (!leftSwitcher || !topSwitcher) return std::nullopt;
    const PanelSwitch::PanelOpts* span = leftSwitcher->CurrentPanel();
    const PanelSwitch::PanelOpts* area = topSwitcher->CurrentPanel();
    if (span == nullptr || area == nullptr) return std::nullopt;
    const auto spanEntry = m_highlightedItems.find(span->key);
    if (spanEntry == m_highlightedItems.end()) return std::nullopt;
    const auto areaEntry = spanEntry->second.find(area->key);
    if (areaEntry == spanEntry->second.end() || !areaEntry->second) return std::nullopt;
    return areaEntry->second->Place();
}

// Expects stats as span, then area, then leaf. The routine runs over many frames: pages first,
// then the panels without content are hidden, then the opening page is chosen, which needs the own
// rows of all pages.
engine::Routine ScoresController::ScoresReceived(Json stats) {
    const engine::Ref<ScoresController> self(this);
    // The local pointer shares ownership with s_scoresData. It keeps the tree alive while
    // UpdatePage and AddRows hold raw pointers into it, even if a later answer replaces the static
    // one in between.
    auto data = std::make_shared<Json>(Leagues::Enabled() ? RegroupScoresByLeague(std::move(stats)) : std::move(stats));
    s_scoresData = data;
    m_highlightedItems.clear();
    bool worldSeen = false;
    for (const auto& spanEntry : data->items()) {
        const std::string span = spanEntry.key();
        const Json& areas = spanEntry.value();
        if (!areas.is_object()) continue;
        // Creates the entry even for a span without areas, so GetPreferredScoresPage still finds
        // the span.
        m_highlightedItems[span];
        for (const auto& areaEntry : areas.items()) {
            const std::string area = areaEntry.key();
            const Json& leaf = areaEntry.value();
            if (!leaf.is_object()) {
                // One bad area costs its page only, not the whole box.
                engine::Debug::LogError("Data is null");
                m_highlightedItems[span][area] = nullptr;
                continue;
            }
            // The callback may run many frames later, so it captures the keys by value and tests
            // self before writing the own row.
            engine::Routine page = UpdatePage(PageKey(span, area), span, area, &leaf, [self, span, area](ScoresItem* own) {
                if (self) self->m_highlightedItems[span][area] = own;
            });
            co_yield page;
            co_yield engine::NextFrame{};
            // The box may have been destroyed during the pause; from here on members are used
            // directly.
            if (!self) co_return;
        }
        if (areas.contains("world")) worldSeen = true;
    }
    if (topSwitcher) {
        if (!worldSeen) topSwitcher->Hide("world");
        for (const PanelSwitch::PanelOpts& panel : topSwitcher->panels) {
            if (panel.secondLabel == "UNKNOWN" && (panel.key == "city" || panel.key == "region")) topSwitcher->Hide(panel.key);
        }
        HidePanelsWithoutPages();
    }
    // Sent only after the loop has stored the own row of each page, because listeners read the
    // marked rows. It also precedes the switch to the preferred page.
    Dispatcher::SendLocalEvent(EventId::ScoresHighlightedItemsReady);
    PanelChanged();
    const auto [span, area] = GetPreferredScoresPage();
    // An empty key leaves its switcher where it stands: {"", "clans"} moves the area and keeps the
    // current time span.
    if (!area.empty() && topSwitcher) topSwitcher->SwitchTo(area);
    if (!span.empty() && leftSwitcher) leftSwitcher->SwitchTo(span);
    ScoresWeeklyBonus();
    // Must be set before UpdateVisibility, since the box stays out of sight until the scores count
    // as received.
    m_isScoresReceived = true;
    UpdateVisibility();
    Dispatcher::SendLocalEvent(EventId::ScoresBoxActivated);
}

// An area stays if at least one span has a page for it, even a page without rows. Friends are
// passed over because their list is never in m_pages. Keys are collected first and hidden after
// the walk, so Hide does not run while the panels are being iterated.
void ScoresController::HidePanelsWithoutPages() {
    std::vector<std::string> empty;
    for (const PanelSwitch::PanelOpts& area : topSwitcher->panels) {
        if (area.isHidden || area.key == kFriendsKey) continue;
        bool hasPage = false;
        if (leftSwitcher) {
            for (const PanelSwitch::PanelOpts& span : leftSwitcher->panels) hasPage = hasPage || m_pages.contains(PageKey(span.key, area.key));
        }
        if (!hasPage) empty.push_back(area.key);
    }
    for (const std::string& key : empty) topSwitcher->Hide(key);
}

// Returns an emptied page when the key already has a live one, leaving its PageOptions untouched:
// a second answer keeps the scroll position and does not count as a first opening. A key whose
// page was destroyed gets a new page and fresh options. Null without a scrollable area.
ScoresPage* ScoresController::MakePage(const std::string& key, const std::string& area) {
    if (const auto found = m_pages.find(key); found != m_pages.end() && found->second) {
        found->second->Clear();
        return found->second.Get();
    }
    if (!scrollableArea) return nullptr;
    ScoresPage* page = nullptr;
    if (area == "clans") {
        page = ScoresPage::Create<ScoresPageClans>(key, *scrollableArea, clanItemTemplate, clanMenuBehaviour.Get());
    } else {
        page = ScoresPage::Create<ScoresPagePlayers>(key, *scrollableArea, playerItemTemplate, playerMenuBehaviour.Get());
    }
    page->PlaceKey = area;
    // New pages start hidden; PanelChanged activates the one that is current, so rows can be added
    // out of sight.
    page->gameObject()->SetActive(false);
    m_pages[key] = page;
    m_options[key] = PageOptions{};
    return page;
}

// Adds one row per frame. The counter belongs to the caller and runs on across calls, so the limit
// holds for the page and not for each list: after a league of 600 rows, a second one of 600 is cut
// after 400.
engine::Routine ScoresController::AddRows(engine::Ref<ScoresPage> page, const Json* rows, std::size_t* added) {
    for (const Json& row : *rows) {
        if (!page) co_return;
        // Tested before adding, so a page of exactly 1000 rows ends without the warning, which
        // needs a further entry.
        if (*added >= kMaxRowsPerPage) {
            engine::Debug::LogWarning(fmt::format("Leaderboard page {0} cut at {1} rows", page->gameObject()->name(), kMaxRowsPerPage));
            co_return;
        }
        // Malformed entries neither count towards the limit nor cost a frame.
        if (!row.is_object()) continue;
        page->AddItem(&row);
        ++*added;
        co_yield engine::NextFrame{};
    }
}

// The texts are taken by value because a routine outlives the caller's temporaries; leaf must stay
// valid until the routine ends. On a missing board, done gets null, which records the area as one
// without an own row.
engine::Routine ScoresController::UpdatePage(std::string key, std::string span, std::string area, const Json* leaf,
                                             std::function<void(ScoresItem*)> done) {
    const auto name = leaf->find("name");
    if (topSwitcher) topSwitcher->SetSecondLabelForKey(area, name != leaf->end() && name->is_string() ? name->get<std::string>() : "Unknown");
    // The page is made before the board is checked, so an area with a missing board still owns an
    // empty page and its panel is not hidden for lack of one.
    const engine::Ref<ScoresPage> page = MakePage(key, area);
    const auto board = leaf->find("leaderBoard");
    if (!page || board == leaf->end() || board->is_null()) {
        engine::Debug::LogError("Can't get leaderboard for " + span + " - " + area);
        done(nullptr);
        co_return;
    }
    std::size_t added = 0;
    if (Leagues::Enabled()) {
        std::vector<std::pair<League, const Json*>> taken;
        if (board->is_object()) {
            const auto members = EnumNames::Members<League>();
            // Walks the enum backwards, so the league declared last comes first on the page. The
            // order of keys in the answer has no influence; they are matched by lower-case name.
            for (auto member = members.rbegin(); member != members.rend(); ++member) {
                if (const auto list = board->find(engine::ToAsciiLower(member->name)); list != board->end()) {
                    taken.emplace_back(member->value, &*list);
                }
            }
        }
        if (taken.empty()) {
            engine::Debug::LogError("No leagues leaderboards for " + span + " - " + area);
            done(nullptr);
            co_return;
        }
        for (const auto& [league, list] : taken) {
            if (!list->is_array() || list->empty()) {
                // Skipped, so the leagues after it and the layout are kept.
                engine::Debug::LogError(fmt::format("Can't get {0} league leaderboard for {1} - {2}", EnumNames::Name(league), span, area));
                continue;
            }
            if (!page) co_return;
            if (scoresItemLeagueHeader) {
                if (auto* header = ScoresItem::Create<ScoresItemLeagueHeader>(*page->transform(), *scoresItemLeagueHeader)) {
                    page->AddItem(static_cast<int>(league), header->Init(league));
                }
            }
            engine::Routine rows = AddRows(page, list, &added);
            co_yield rows;
        }
    } else if (board->is_array()) {
        engine::Routine rows = AddRows(page, &*board, &added);
        co_yield rows;
    }
    // If the page went away while rows were being added, done is not called and the area gets no
    // entry.
    if (!page) co_return;
    // Reposition runs once all rows are in, and what it returns is stored as the own row.
    done(page->Reposition());
}

// A clan member gets the clans page at once. Next comes the friends list, if the own place there
// is beyond minPlaceForNextPanelSwitch. Otherwise the visible panels are walked span by span, in
// switcher order, for the first page where the player is missing or placed beyond that limit.
std::pair<std::string, std::string> ScoresController::GetPreferredScoresPage() const {
    if (ProfileInfo::clan != nullptr) return {"", "clans"};
    if (friendsScores && friendsScores->HighlightedItem() != nullptr &&
        friendsScores->HighlightedItem()->Place() > minPlaceForNextPanelSwitch) {
        return {"", kFriendsKey};
    }
    std::string span;
    std::string area;
    if (!leftSwitcher || !topSwitcher) return {span, area};
    for (const PanelSwitch::PanelOpts& time : leftSwitcher->panels) {
        const auto areas = m_highlightedItems.find(time.key);
        if (time.isHidden || areas == m_highlightedItems.end()) continue;
        span = time.key;
        for (const PanelSwitch::PanelOpts& place : topSwitcher->panels) {
            const auto own = areas->second.find(place.key);
            if (place.isHidden || own == areas->second.end()) continue;
            if (place.key == "clans" && ProfileInfo::clan == nullptr) continue;
            area = place.key;
            // With the default limit of 5, place 5 moves on to the next area, while place 6 or no
            // own row ends the search here. If nothing ends it, the last span and area reached are
            // returned.
            if (!own->second || own->second->Place() > minPlaceForNextPanelSwitch) return {span, area};
        }
    }
    return {span, area};
}

// Saves the scroll position of the page being left before the key changes, then shows the new one.
// Does nothing unless the scrollable area and both switchers are set.
void ScoresController::PanelChanged() {
    if (!scrollableArea || !topSwitcher || !leftSwitcher) return;
    // The friends list is never held in m_currentPage, so leaving it is recognised by the key. On
    // the very first call both are empty and nothing is saved.
    if (m_currentPage) {
        m_options[m_currentKey].position = scrollableArea->Value();
        m_currentPage->gameObject()->SetActive(false);
        m_currentPage = nullptr;
    } else if (m_currentKey == kFriendsKey) {
        m_options[kFriendsKey].position = scrollableArea->Value();
    }
    const PanelSwitch::PanelOpts* area = topSwitcher->CurrentPanel();
    const PanelSwitch::PanelOpts* span = leftSwitcher->CurrentPanel();
    const std::string areaKey = area != nullptr ? area->key : std::string();
    m_currentKey = areaKey == kFriendsKey ? std::string(kFriendsKey) : PageKey(span != nullptr ? span->key : "", areaKey);
    if (friendsScores) friendsScores->gameObject()->SetActive(m_currentKey == kFriendsKey);
    PageOptions& options = m_options[m_currentKey];
    if (const auto found = m_pages.find(m_currentKey); found != m_pages.end() && found->second) {
        m_currentPage = found->second;
        m_currentPage->gameObject()->SetActive(true);
        scrollableArea->contentContainer = m_currentPage->gameObject();
        // Container and length are changed before the saved position is restored, as that position
        // was taken against this page's content.
        scrollableArea->SetContentLength(m_currentPage->ContentLength());
        scrollableArea->SetValue(options.position);
        // Only the first opening scrolls to the own row; later ones return to where the player
        // left the page.
        if (options.isFirstOpen) {
            options.isFirstOpen = false;
            m_currentPage->scrollToHighlightedItem = true;
        }
    } else if (m_currentKey == kFriendsKey && friendsScores) {
        scrollableArea->contentContainer = friendsScores->gameObject();
        if (options.isFirstOpen) {
            options.isFirstOpen = false;
            // The friends list is not laid out by UpdatePage, so its first opening does it here,
            // before ContentLength is read.
            friendsScores->Reposition();
            friendsScores->scrollToHighlightedItem = true;
        }
        scrollableArea->SetContentLength(friendsScores->ContentLength());
        scrollableArea->SetValue(options.position);
    }
    // The friends list is not split by time, so the span panels stay as they are.
    if (areaKey == kFriendsKey) return;
    // Notes which spans have a page for this area before calling Show or Hide, so the walk over
    // the panels is finished by the time they change.
    std::vector<std::pair<std::string, bool>> spans;
    for (const PanelSwitch::PanelOpts& time : leftSwitcher->panels) spans.emplace_back(time.key, m_pages.contains(PageKey(time.key, areaKey)));
    for (const auto& [key, shown] : spans) {
        if (shown) {
            leftSwitcher->Show(key);
        } else {
            leftSwitcher->Hide(key);
        }
    }
}

// Hidden pages are updated too, so a later switch does not show old player data. The friends list
// needs its own call because it is not in m_pages.
void ScoresController::UpdatePlayer(const KR::Models::Player& player) {
    for (const auto& [key, page] : m_pages) {
        if (page) page->UpdatePlayer(player);
    }
    if (friendsScores) friendsScores->UpdatePlayer(player);
}

void ScoresController::Awake() {
    s_instance = this;
    m_options[kFriendsKey] = PageOptions{};
    const auto subscribe = [this](EventId id, void (ScoresController::*handler)(EventId, EventInfo*)) {
        Dispatcher::Subscribe(id, Dispatcher::EventSubscribeHandler(this, handler), Dispatcher::NORMAL_PRIORITY);
    };
    subscribe(EventId::AfterHangarInit, &ScoresController::AfterHangarInitHandler);
    subscribe(EventId::MessageBoxChangeVisibility, &ScoresController::OnMessageBoxChangeVisibility);
    subscribe(EventId::ChangeElementStateRequest, &ScoresController::OnChangeElementStateRequest);
    subscribe(EventId::OnLanguageChange, &ScoresController::OnLanguageChange);
    BindButtons(true);
}

// Undoes Awake: each Unsubscribe names the same object and method as its Subscribe. The switchers'
// callbacks are cleared so that they cannot call into a destroyed box. s_scoresData is static and
// stays readable afterwards.
void ScoresController::OnDestroy() {
    if (leftSwitcher) leftSwitcher->OnPanelChanged = nullptr;
    if (topSwitcher) topSwitcher->OnPanelChanged = nullptr;
    const auto unsubscribe = [this](EventId id, void (ScoresController::*handler)(EventId, EventInfo*)) {
        Dispatcher::Unsubscribe(id, Dispatcher::EventSubscribeHandler(this, handler));
    };
    unsubscribe(EventId::AfterHangarInit, &ScoresController::AfterHangarInitHandler);
    unsubscribe(EventId::MessageBoxChangeVisibility, &ScoresController::OnMessageBoxChangeVisibility);
    unsubscribe(EventId::ChangeElementStateRequest, &ScoresController::OnChangeElementStateRequest);
    unsubscribe(EventId::OnLanguageChange, &ScoresController::OnLanguageChange);
    unsubscribe(EventId::TimerTick, &ScoresController::OnTimerTick);
    BindButtons(false);
    // A newer box may already have registered itself in Awake; its entry must not be wiped by the
    // old one going away.
    if (s_instance.Get() == this) s_instance = nullptr;
}

// Without a live box the answer is simply false, so callers need not know whether the box exists
// yet.
bool ScoresSource::IsScoresReceived() const {
    const ScoresController* scores = ScoresController::Instance();
    return scores != nullptr && scores->IsScoresReceived();
}

engine::Transform* ScoresSource::ToggleArrow() const {
    const ScoresController* scores = ScoresController::Instance();
    return scores != nullptr ? scores->btnToggleArrow.Get() : nullptr;
}
