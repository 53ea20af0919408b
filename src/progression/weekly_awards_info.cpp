/*
 * Fills and opens the page of one tournament area's awards. Awake publishes the component, keeps
 * the scene's frame and attaches the two button handlers. ShowWeeklyAwardsInfoPage then checks its
 * input, takes the area's awards from a cache shared by the whole class and writes texts and rows
 * before it switches to the page. The area it last resolved stays in weeklyAwardsAreaKey, which
 * the share button uses later. The cache is filled on first use, so new options reach the page
 * only after ResetWeeklyAwards.
 */
#include "src/progression/weekly_awards_info.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/uni_aligner_base.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/progression/leagues.h"
#include "src/progression/weekly_awards_frame.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"

KR_COMPONENT(WeeklyAwardsInfo, KR_FIELD(lblTimer), KR_FIELD(lblLeague), KR_FIELD(selectedArea), KR_FIELD(regionLabel),
             KR_FIELD(playerPlace), KR_FIELD(layoutToBeResized), KR_FIELD(mainCharacterTexture), KR_FIELD(cupSprite),
             KR_FIELD(aligners), KR_FIELD(awardsForPlaces), KR_FIELD(defaultColorOfCup), KR_FIELD(leaguesSettings),
             KR_FIELD(btnOK), KR_FIELD(btnShare));

using KR::Models::WeeklyAward;
using KR::Models::WeeklyAwardsArea;

namespace {

WeeklyAwardsInfo* g_weeklyAwardsInfo = nullptr;

}  // namespace

// Null before the first Awake and again once the published component is destroyed.
WeeklyAwardsInfo* WeeklyAwardsInfo::Instance() { return g_weeklyAwardsInfo; }

void WeeklyAwardsInfo::Awake() {
    g_weeklyAwardsInfo = this;
    // Before the page is first shown, so that a filling before then starts from the scene's frame.
    frameDefaults = WeeklyAwardsFrame::Capture(layoutToBeResized.Get());
    if (btnOK) btnOK->OnClick.Add({this, &WeeklyAwardsInfo::OnOKButtonPress});
    if (btnShare) btnShare->OnClick.Add({this, &WeeklyAwardsInfo::OnShareButtonPress});
}

void WeeklyAwardsInfo::OnDestroy() {
    if (btnOK) btnOK->OnClick.Remove({this, &WeeklyAwardsInfo::OnOKButtonPress});
    if (btnShare) btnShare->OnClick.Remove({this, &WeeklyAwardsInfo::OnShareButtonPress});
    // With two components alive, the one that woke last is published; destroying the other must
    // not clear it.
    if (g_weeklyAwardsInfo == this) g_weeklyAwardsInfo = nullptr;
}

const WeeklyAwardsInfo::AwardsByArea& WeeklyAwardsInfo::WeeklyAwards() {
    if (s_weeklyAwards) return *s_weeklyAwards;
    // Created before the options are looked at, so a missing section leaves an empty map that
    // counts as read until ResetWeeklyAwards.
    s_weeklyAwards.emplace();
    const JsonPrefs* section = GameData::tournamentAwardsJSONPrefs.get();
    const Json* root = section != nullptr ? section->GetDataAsDictionary() : nullptr;
    if (root != nullptr) {
        // Awards keep the reader's order within their area, and that position later decides the
        // place: the first is shown as place 1.
        for (WeeklyAward& award : KR::Models::ReadWeeklyAwards(*root)) {
            (*s_weeklyAwards)[award.Area()].push_back(std::move(award));
        }
    }
    return *s_weeklyAwards;
}

std::optional<WeeklyAwardsArea> WeeklyAwardsInfo::WeeklyAwardAreaFromKey(std::string_view key) {
    if (key.empty()) return std::nullopt;
    return EnumNames::FindName<WeeklyAwardsArea>(key, true);
}

void WeeklyAwardsInfo::ShowWeeklyAwardsInfoPage(std::optional<std::int32_t> place, const std::string& areaKey,
                                                const std::string& areaName, std::optional<League> league) {
    const bool leagues = Leagues::Enabled();
    if (ui::Sprite* cup = cupSprite.Get()) {
        // A league for which the settings give no colour gets white.
        cup->SetColor(leagues && league ? leaguesSettings.CupColor(*league).value_or(engine::Color::white()) : defaultColorOfCup);
    }
    weeklyAwardsAreaKey = WeeklyAwardAreaFromKey(areaKey);
    if (!weeklyAwardsAreaKey) return;
    const auto offered = WeeklyAwards().find(*weeklyAwardsAreaKey);
    // With leagues on, this check is what lets the row loop below dereference the league.
    if (offered == WeeklyAwards().end() || (leagues && !league)) return;
    const WeeklyAwardsArea area = *weeklyAwardsAreaKey;
    // For a player in a clan, the place is shown only in the clans' area. The parameter is a copy,
    // so the caller's value stays.
    if (ProfileInfo::clan != nullptr && area != WeeklyAwardsArea::Clans) place.reset();

    // Gets the frame kept in Awake, not the size left by an earlier opening, so Awake has to run
    // first.
    WeeklyAwardsFrame::Resize(layoutToBeResized.Get(), frameDefaults,
                              area, HEADER_ROW_HEIGHT);
    WeeklyAwardsFrame::FillTitle(selectedArea.Get(), regionLabel.Get(), areaKey, areaName);
    if (ui::TextMesh* label = lblLeague.Get()) {
        label->gameObject()->SetActive(league.has_value());
        if (leagues && league) label->SetText(Localizer::GetText("lbl" + EnumNames::Name(*league) + "League"));
    }
    if (LabelLocalizationAgent* own = playerPlace.Get()) {
        own->gameObject()->SetActive(place.has_value());
        if (place) own->SetParameter(std::to_string(*place));
    }
    const std::vector<WeeklyAward>& awards = offered->second;
    // The rows lead, not the awards: with 2 awards and 4 rows, rows 0 and 1 are filled and rows 2
    // and 3 hidden. Awards past the last row are not shown.
    for (std::size_t i = 0; i < awardsForPlaces.size(); ++i) {
        KR::Models::AwardForPlace& row = awardsForPlaces[i];
        if (i >= awards.size()) {
            if (row.awardContainer) row.awardContainer->SetActive(false);
            continue;
        }
        const std::optional<ProfileInfo::Price> price = leagues ? awards[i].LeaguePrice(*league) : awards[i].Award();
        if (!price) return;
        // Index 0 gives "1" and index 2 gives "3"; index 3 covers a range of places with one
        // award.
        row.Fill(i == 3 ? std::string("4 - 10") : std::to_string(i + 1), *price);
        if (row.awardContainer) row.awardContainer->SetActive(true);
    }
    if (lblTimer) lblTimer->SetText("");
    GUIPager::SetActivePage(kPageName, false);
    // Aligned only now, when the texts, the visible rows and the active page are settled.
    for (const engine::Ref<UniAlignerBase>& aligner : aligners) {
        if (aligner) aligner->Align();
    }
    SetupCharacterTexture();
}

void WeeklyAwardsInfo::OnShareButtonPress() {
    // Does nothing until a call has resolved an area; an unknown key empties the field again.
    if (weeklyAwardsAreaKey) StartRoutine(WeeklyAwardsFrame::Share(*weeklyAwardsAreaKey));
}

void WeeklyAwardsInfo::OnOKButtonPress() { GUIPager::Back(); }

void WeeklyAwardsInfo::SetupCharacterTexture() {
    if (mainCharacterTexture) mainCharacterTexture->SetupCharacterTexture(false);
}
