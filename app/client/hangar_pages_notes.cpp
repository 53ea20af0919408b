/*
 * A small state machine moved on by Update: Leaderboard waits for the page, logs it and asks for a
 * card, Card waits until that card is on screen, and Done ends the look. m_for holds the time
 * spent in the current phase, so the page and the card each get the full kWait. The quest set has
 * no phase of its own; it is tried on each update until it has been logged once.
 */
#include "app/client/hangar_pages_notes.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/enum_names.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/player_info.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_item_player.h"
#include "src/progression/scores_page.h"

namespace client {

namespace {

constexpr const char* kNotedPage = "week_world";

// Null stands for every "not yet" alike: no box, nothing received or no such page. Update can
// therefore just ask again on the next frame.
const ScoresPage* NotedPage() {
    const ScoresController* box = ScoresController::Instance();
    if (box == nullptr || !box->IsScoresReceived()) return nullptr;
    const auto found = box->Pages().find(kNotedPage);
    return found != box->Pages().end() ? found->second.Get() : nullptr;
}

std::string Rows(const ScoresPage& page) {
    std::string rows;
    for (const auto& item : page.PageItems()) {
        if (!rows.empty()) rows += ", ";
        // League headers and player rows come in one list, so the item's type picks the form: a
        // header gives its league in brackets, a row something like "3. Ann 120 (own)". A row
        // without a score counts as 0.
        if (const auto* header = dynamic_cast<const ScoresItemLeagueHeader*>(item.Get())) {
            rows += "[" + EnumNames::Name(header->LeagueOf()) + "]";
        } else if (const auto* row = dynamic_cast<const ScoresItemPlayer*>(item.Get())) {
            rows += fmt::format("{0}. {1} {2}{3}", row->Place(), row->Player().NickName(), row->Score().value_or(0),
                                row->IsHighlightedItem() ? " (own)" : "");
        }
    }
    return rows;
}

std::string Label(const engine::Ref<ui::TextMesh>& label) { return label ? label->text() : std::string(); }

}  // namespace

bool HangarPagesNotes::Update(float realSeconds) {
    m_for += realSeconds;
    NoteQuests();
    if (m_phase == Phase::Leaderboard) {
        const ScoresPage* page = NotedPage();
        if (page == nullptr && m_for < kWait) return true;
        if (page == nullptr) {
            engine::Debug::Log("[Autopilot] leaderboard: none received");
            m_phase = Phase::Done;
            return false;
        }
        engine::Debug::Log(fmt::format("[Autopilot] leaderboard {0}: {1}", kNotedPage, Rows(*page)));
        // Without another player to ask about, the look ends here and the return below is false.
        m_phase = AskForCard() ? Phase::Card : Phase::Done;
        m_for = 0.0f;
        return m_phase == Phase::Card;
    }
    if (m_phase == Phase::Card) {
        const std::string* active = GUIPager::ActivePageName();
        const PlayerInfo* card = PlayerInfo::Instance();
        // The PlayerInfo object was already there when the card was asked for, so only the active
        // page's name tells that the card has opened.
        if (card != nullptr && active != nullptr && *active == PlayerInfo::kPageName) {
            engine::Debug::Log(fmt::format("[Autopilot] player card: {0}, level \"{1}\", vehicles \"{2}\", country \"{3}\"",
                                           Label(card->nicknameValueLabel), Label(card->levelValueLabel),
                                           Label(card->tanksValueLabel), Label(card->countryValueLabel)));
            GUIPager::Back();
            m_phase = Phase::Done;
            // Asks for one more update after going back; that one finds Done and returns false.
            return true;
        }
        if (m_for < kWait) return true;
        engine::Debug::Log("[Autopilot] player card: no answer");
        m_phase = Phase::Done;
    }
    return false;
}

void HangarPagesNotes::NoteQuests() {
    const Json& set = ProfileInfo::questsDict;
    // While the set has not arrived the flag stays unset, so the next update tries again.
    if (m_questsNoted || !set.is_object() || !set.contains("tasks") || !set["tasks"].is_array()) return;
    std::string quests;
    for (const Json& quest : set["tasks"]) {
        if (!quest.is_object()) continue;
        if (!quests.empty()) quests += ", ";
        quests += fmt::format("{0} {1}/{2}", quest.value("action", std::string("?")), quest.value("progress", 0.0),
                              quest.value("amount", 0));
    }
    engine::Debug::Log("[Autopilot] daily quests: " + quests);
    m_questsNoted = true;
}

bool HangarPagesNotes::AskForCard() {
    PlayerInfo* card = PlayerInfo::Instance();
    const ScoresPage* page = NotedPage();
    if (card == nullptr || page == nullptr) return false;
    for (const auto& item : page->PageItems()) {
        const auto* row = dynamic_cast<const ScoresItemPlayer*>(item.Get());
        // Passes over headers and the player's own row; the first row left is the one asked for.
        if (row == nullptr || row->IsHighlightedItem()) continue;
        engine::Debug::Log("[Autopilot] player card of " + row->Player().NickName());
        card->Show(row->Player().Id(), row->Player().NickName());
        return true;
    }
    return false;
}

}  // namespace client
