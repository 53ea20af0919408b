/*
 * Writes one participant's data into the labels and sprites of a row and runs its add-to-friends
 * button. Awake checks the required labels and hides the optional marks; after that the table
 * calls the setters, sets profileId and isBot, and activates the row. Activation makes OnEnable
 * decide whether to offer the button, and deactivation unbinds it, so a row can be reused for
 * another participant. Sprites, the clan label and the button are optional, and their setters do
 * nothing when they are absent.
 */
#include "src/hud/table/stat_table_row.h"

#include <array>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/clock.h"
#include "src/core/help_tools.h"
#include "src/core/shown_name.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hud/table/stat_table.h"
#include "src/hud/table/table_services.h"
#include "src/startup/localizer.h"

KR_COMPONENT(StatTableRow, KR_FIELD(sprGoldRushLeader), KR_FIELD(isBot), KR_FIELD(profileId), KR_FIELD(lblRank),
             KR_FIELD(lblPlayerName), KR_FIELD(lblScore), KR_FIELD(lblKills), KR_FIELD(lblDeaths),
             KR_FIELD(sprPremiumIcon), KR_FIELD(sprFlag), KR_FIELD(sprKiller), KR_FIELD(lblPlayerNameMaxWidth),
             KR_FIELD(btnAddToFriends), KR_FIELD(clanNameColor), KR_FIELD(clanNameFormatString), KR_FIELD(lblClanName),
             KR_FIELD(lblClanNameMaxWidth), KR_FIELD(interlacedBackgrounds), KR_FIELD(hideThisBgInTeamMode));

namespace {

// Switches the part's whole object, not just the component; a template without the part is
// accepted.
void StatTableRowShow(engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

void Write(ui::TextMesh* label, std::int32_t value) {
    if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void StatTableRow::SetPremium(bool premium) { StatTableRowShow(sprPremiumIcon.Get(), premium); }

// A null stat hides the flag too. The sprite is chosen before the object is shown, so the previous
// participant's flag does not appear.
void StatTableRow::SetFlag(PlayerStat* stat) {
    const bool shown = stat != nullptr && !stat->IsHidingFlag();
    if (shown) SetFlag(stat->CountryCode());
    StatTableRowShow(sprFlag.Get(), shown);
}

void StatTableRow::SetFlag(const std::string& countryCode) {
    if (sprFlag) sprFlag->SetSprite(countryCode.empty() ? std::string("xx") : countryCode);
}

std::string StatTableRow::PlayerName() const { return lblPlayerName ? lblPlayerName->text() : std::string(); }

void StatTableRow::SetPlayerName(const std::string& name) {
    if (!lblPlayerName) return;
    lblPlayerName->SetText(ShownName(name));
    HelpTools::ClampLabelText(lblPlayerName.Get(), lblPlayerNameMaxWidth);
}

void StatTableRow::SetClanName(const std::string& clanName) {
    if (lblClanName) {
        // The label has a colour of its own, so the colour slot stays empty: with the default
        // format, clan ABC becomes " [ABC]". An empty clan clears the label, which matters when
        // the row is reused.
        lblClanName->SetText(clanName.empty() ? std::string() : fmt::format(fmt::runtime(clanNameFormatString), "", ShownName(clanName)));
        if (!clanName.empty()) HelpTools::ClampLabelText(lblClanName.Get(), lblClanNameMaxWidth);
        return;
    }
    if (clanName.empty()) return;
    const std::string colour = HelpTools::ToSpriteColorFormatString(clanNameColor, "^C");
    // Goes back through SetPlayerName, so name and clan together are cut to the name's width. Each
    // call appends to the current text, so the plain name has to be written again before the next
    // one.
    SetPlayerName(PlayerName() + fmt::format(fmt::runtime(clanNameFormatString), colour, clanName));
}

void StatTableRow::SetRank(std::int32_t value) { Write(lblRank.Get(), value); }
void StatTableRow::SetScore(std::int32_t value) { Write(lblScore.Get(), value); }
void StatTableRow::SetKills(std::int32_t value) { Write(lblKills.Get(), value); }
void StatTableRow::SetDeaths(std::int32_t value) { Write(lblDeaths.Get(), value); }

void StatTableRow::SetIsOffender(bool value) {
    // The early return relies on sprite and flag agreeing from the start: isOffender begins as
    // false and Awake hides the sprite.
    if (isOffender == value) return;
    isOffender = value;
    StatTableRowShow(sprKiller.Get(), value);
}

void StatTableRow::SetGoldRushLeader(bool leader) { StatTableRowShow(sprGoldRushLeader.Get(), leader); }

void StatTableRow::SetupInterlacedBackgrounds(std::int32_t count) {
    if (interlacedBackgrounds) interlacedBackgrounds->SetActivated(count % 2 == 0);
}

void StatTableRow::OnAddToFriends() {
    // Hidden before the request goes out, so one showing of the row sends at most one; the next
    // OnEnable decides again.
    if (btnAddToFriends) btnAddToFriends->SetActive(false);
    const std::string nick = PlayerName();
    if (!isBot) {
        UpwardLink<TableFriends>::Get().AddToFriends(profileId, nick);
        return;
    }
    // A bot cannot be befriended; the player sees what a human's request would show.
    const auto interval = static_cast<std::int64_t>(UpwardLink<TableFriends>::Get().FriendsUpdateInterval());
    const std::array parameters{nick, Clock::GetTimerString(interval, true)};
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("ChatSentRequestToAddAsFriend", parameters));
}

// Without all five required labels the row stays incomplete, and the table's fill then skips it
// instead of writing to it.
void StatTableRow::Awake() {
    if (!lblRank || !lblPlayerName || !lblScore || !lblKills || !lblDeaths) {
        engine::Debug::LogError("Not enough data in StatTableRow. Disabled. (" + gameObject()->name() + ")");
        return;
    }
    complete = true;
    if (lblClanName) lblClanName->SetText("");
    StatTableRowShow(sprKiller.Get(), false);
    const BattleController* battle = BattleController::Instance();
    // Only the renderer is switched off, so the object and whatever else it carries stay active.
    if (hideThisBgInTeamMode && battle != nullptr && battle->IsTeamMode()) hideThisBgInTeamMode->SetEnabled(false);
    if (btnAddToFriends) btnAddToFriends->SetActive(false);
}

// Runs at each activation, so the table's state and the row's profileId must be set by then. The
// button is offered only in the BattleEnd state, outside the tutorial, and when the friends
// service allows it for this profile.
void StatTableRow::OnEnable() {
    if (!btnAddToFriends) return;
    const bool offered = StatTable::State() == StatTable::TableState::BattleEnd && ProfileInfo::TutorialIndex() != 1 &&
                         !ProfileInfo::IsBattleTutorial() &&
                         UpwardLink<TableFriends>::Get().CanShowAddToFriendsButton(profileId);
    btnAddToFriends->SetActive(offered);
    if (!offered) return;
    // Remembered so that OnDisable unsubscribes from the same item; without that pairing, each
    // reuse of the row would add another handler and one click would send several requests.
    boundFriendsButton = btnAddToFriends->GetComponent<ui::UIItem>();
    if (boundFriendsButton) boundFriendsButton->OnClick += {this, &StatTableRow::OnAddToFriends};
}

// Does nothing when the button was not offered, since no item was bound then.
void StatTableRow::OnDisable() {
    if (boundFriendsButton) boundFriendsButton->OnClick -= {this, &StatTableRow::OnAddToFriends};
    boundFriendsButton = nullptr;
}
