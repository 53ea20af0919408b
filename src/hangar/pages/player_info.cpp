/*
 * Requests a player's profile and writes the answer onto the card. Show numbers its request and
 * hands a usable answer to FillData, which opens the page, replaces the stored player and fills
 * the labels and buttons. The friendship and clan buttons then act on that stored player, so they
 * follow whoever was filled in last. The caption for missing values is set in Show alone, so Show
 * has to run before FillData for it to have text. Unset labels and buttons are skipped throughout.
 */
#include "src/hangar/pages/player_info.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_item.h"
#include "src/core/upward_link.h"
#include "src/core/shown_name.h"
#include "src/data/clan.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/manager.h"
#include "src/social/avatar.h"
#include "src/startup/localizer.h"

KR_COMPONENT(PlayerInfo, KR_FIELD(nicknameValueLabel), KR_FIELD(levelValueLabel), KR_FIELD(statusValueLabel),
             KR_FIELD(countryValueLabel), KR_FIELD(regionValueLabel), KR_FIELD(tanksValueLabel),
             KR_FIELD(battlesCountValueLabel), KR_FIELD(maxKillsInARowValueLabel), KR_FIELD(shootsValueLabel),
             KR_FIELD(hitsValueLabel), KR_FIELD(accuracyValueLabel), KR_FIELD(fragsValueLabel),
             KR_FIELD(mileageValueLabel), KR_FIELD(deathsValueLabel), KR_FIELD(clanName), KR_FIELD(clanIco),
             KR_FIELD(btnFriend), KR_FIELD(btnUnfriend), KR_FIELD(clanInfoBtn), KR_FIELD(avatar));

namespace {

// Set by Awake and cleared by OnDestroy; null while no card lives.
PlayerInfo* g_playerInfo = nullptr;
// Dunmire, Yorvath and Gorvint count their shots and hits under the guided weapons' names.
constexpr auto kGuidedStatsTitles = static_cast<Game>(17891328);
constexpr double kOnlineSeconds = 300.0;

// An unset label is passed over, so a layout may leave out a label without the callers having to
// check.
void Say(const engine::Ref<ui::TextMesh>& label, const std::string& text) {
    if (ui::TextMesh* shown = label.Get()) shown->SetText(text);
}

// The type is tested before the read because get throws on a mismatch. A missing key, null or a
// number gives the fallback, while an empty string in the record is returned as it is.
std::string PlayerInfoTextOf(const Json& object, const char* key, const std::string& otherwise) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : otherwise;
}

void LoadingFailed() {
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("PlayerInfoLoadingError"));
}

// The limit is exclusive: with the last activity at 1000, the player is online at 1299 and offline
// at 1300. A timestamp of 0 or less means offline, and one ahead of the corrected clock counts as
// online because the difference is negative.
bool IsOnline(const KR::Models::Player& player) {
    return player.LastActivityTimestamp() > 0 &&
           GameData::CorrectedCurrentTimeStamp() - static_cast<double>(player.LastActivityTimestamp()) < kOnlineSeconds;
}

ui::UIItem* ItemOf(engine::GameObject* object) { return object != nullptr ? object->GetComponent<ui::UIItem>() : nullptr; }

// Transform::Find may come back with null, which passes through both overloads as null and is
// skipped by BindButtons.
ui::UIItem* ItemOf(const engine::Transform* transform) { return transform != nullptr ? ItemOf(transform->gameObject()) : nullptr; }

}  // namespace

PlayerInfo* PlayerInfo::Instance() { return g_playerInfo; }

void PlayerInfo::Awake() {
    g_playerInfo = this;
    BindButtons(true);
}

void PlayerInfo::OnDestroy() {
    BindButtons(false);
    // The pointer is cleared only by the card that holds it, so an old card destroyed after a new
    // one has awoken does not wipe out the new one.
    if (g_playerInfo == this) g_playerInfo = nullptr;
}

// Binding and unbinding walk the same table, so Remove gets the same object and method pairs that
// Add was given. A button added here is covered in both directions.
void PlayerInfo::BindButtons(bool bind) {
    const std::pair<ui::UIItem*, engine::Delegate<void()>> bindings[] = {
        {ItemOf(btnFriend ? btnFriend->gameObject() : nullptr), {this, &PlayerInfo::Friend}},
        {ItemOf(btnUnfriend ? btnUnfriend->gameObject() : nullptr), {this, &PlayerInfo::Unfriend}},
        {ItemOf(clanInfoBtn.Get()), {this, &PlayerInfo::ShowClanInfo}},
        {ItemOf(transform()->Find("btnClose")), {this, &PlayerInfo::Close}},
    };
    for (const auto& [item, handler] : bindings) {
        // A button that is unset, or whose object has no UIItem, is left out and the others are
        // still bound.
        if (item == nullptr) continue;
        if (bind) {
            item->OnClick.Add(handler);
        } else {
            item->OnClick.Remove(handler);
        }
    }
}

void PlayerInfo::Show(std::int32_t playerId, const std::string& playerName) {
    noDataCaption = Localizer::GetText("NoData");
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kInfoPath);
    request->Form().AddField("playerId", std::to_string(playerId));
    // Numbered only once a manager exists, so a call that sends nothing does not make a pending
    // request stale. If two calls take 1 and 2, the answer to 1 finds 2 in m_lastRequest and is
    // dropped, in whatever order the answers come.
    const std::uint64_t serial = ++m_lastRequest;
    engine::Ref<PlayerInfo> self(this);
    // An answer for an earlier request would fill the card with a player no longer asked for.
    const auto stale = [self, serial] {
        // The card may be destroyed while the request is under way, so the Ref is tested before
        // m_lastRequest is read through it.
        if (!self) return true;
        if (serial == self->m_lastRequest) return false;
        engine::Debug::Log("PlayerInfo: the answer of an earlier request is dropped");
        return true;
    };
    Http::Manager::StartAsyncRequest(
        std::move(request),
        [self, stale, playerId, playerName](Http::Response& response) {
            if (stale()) return;
            const Json* data = response.Data();
            // An answer without a player object shows the error and leaves the page unopened,
            // since only FillData activates it.
            if (data == nullptr || !data->contains(PLAYER_KEY) || !(*data)[PLAYER_KEY].is_object()) {
                LoadingFailed();
                return;
            }
            self->FillData(*data, playerId, playerName);
            // Raised after FillData, so listeners get the new record with the requested id and
            // name already set.
            PlayerUpdated.Invoke(self->player);
        },
        [stale](Http::Response&) {
            // Only the newest request reports its failure; a message about an earlier one would
            // interrupt the wait for the current player.
            if (!stale()) LoadingFailed();
        });
}

void PlayerInfo::Close() { GUIPager::Back(); }

void PlayerInfo::Friend() {
    if (btnFriend) btnFriend->SetActivated(false);
    // The id is kept by value because the stored player may be replaced before the callback runs.
    // If the card then shows someone else, the callback leaves that player's buttons alone.
    const std::int32_t id = player.Id();
    UpwardLink<PagesServices>::Get().AddToFriends(player, [self = engine::Ref<PlayerInfo>(this), id] {
        if (!self || self->player.Id() != id || !self->btnUnfriend) return;
        self->btnUnfriend->SetActivated(UpwardLink<PagesServices>::Get().CanShowRemoveFromFriendsButton(id));
    });
}

void PlayerInfo::Unfriend() {
    if (btnUnfriend) btnUnfriend->SetActivated(false);
    const std::int32_t id = player.Id();
    UpwardLink<PagesServices>::Get().RemoveFromFriends(id, [self = engine::Ref<PlayerInfo>(this), id] {
        // The mirror of Friend: the add button is set from the services' own check, and only if
        // the same player is still shown.
        if (!self || self->player.Id() != id || !self->btnFriend) return;
        self->btnFriend->SetActivated(UpwardLink<PagesServices>::Get().CanShowAddToFriendsButton(id));
    });
}

void PlayerInfo::ShowClanInfo() {
    // A player without a clan gives a null pointer and the press does nothing.
    if (const std::shared_ptr<const Clan>& clan = player.ClanOf()) UpwardLink<PagesServices>::Get().OpenParticularClanWebPage(*clan);
}

void PlayerInfo::FillData(const Json& data, std::int32_t playerId, const std::string& playerName) {
    GUIPager::SetActivePage(kPageName, true);
    const Json& record = data[PLAYER_KEY];
    player = KR::Models::Player::Create(record);
    // The id and name that were asked for override those of the record, so the callbacks of Friend
    // and Unfriend compare against the requested id.
    player.SetId(playerId);
    player.SetNickName(playerName);

    const auto found = record.find(EXPERIENCE_KEY);
    // -1 stands for unknown experience, covering a missing key and a value that is no integer, and
    // leaves the level label blank.
    experience = found != record.end() && found->is_number_integer() ? found->get<std::int32_t>() : -1;
    if (experience == -1) {
        Say(levelValueLabel, "");
    } else {
        // The shown level stays within 1 and kMaxLevel: a computed 0 shows as 1 and a 63 as 50.
        const std::int32_t level = std::clamp(ProfileInfo::LevelForExperience(experience), 1, kMaxLevel);
        // Gorvint shows the bare number. The format keeps its space, so level 12 becomes "12 "
        // there and "12 " followed by the caption elsewhere.
        const std::string caption = GameData::IsGame(Game::Gorvint) ? std::string() : Localizer::GetText("Level");
        Say(levelValueLabel, fmt::format("{0} {1}", level, caption));
    }
    Say(nicknameValueLabel, ShownName(player.NickName()));
    if (const std::shared_ptr<const Clan>& clan = player.ClanOf()) {
        if (clanInfoBtn) clanInfoBtn->SetActive(true);
        Say(clanName, fmt::format("[{0}]", ShownName(clan->name)));
        if (ui::BaseSprite* emblem = clanIco.Get(); emblem != nullptr && !clan->image.empty()) emblem->SetSprite(clan->image);
    } else if (clanInfoBtn) {
        clanInfoBtn->SetActive(false);
    }
    Say(statusValueLabel, Localizer::GetText(IsOnline(player) ? "OnlineStatus" : "OfflineStatus"));
    Say(countryValueLabel, PlayerInfoTextOf(record, COUNTRY_KEY, noDataCaption));
    Say(regionValueLabel, PlayerInfoTextOf(record, REGION_KEY, noDataCaption));
    Say(tanksValueLabel, BuildVehiclesList(record));
    const PagesServices& services = UpwardLink<PagesServices>::Get();
    // Each button asks its own question of the services, so neither is derived as the opposite of
    // the other.
    if (ActivatedUpDownButton* add = btnFriend.Get()) add->SetActivated(services.CanShowAddToFriendsButton(playerId));
    if (ActivatedUpDownButton* remove = btnUnfriend.Get()) {
        remove->SetActivated(services.CanShowRemoveFromFriendsButton(playerId));
    }
    if (Avatar* picture = avatar.Get()) {
        picture->Init(player);
        picture->DownloadAvatar(0.0f, {});
    }
    FillStatistics(record);
}

// Ids are compared as text, so 7 and "7" both find the vehicle with id 7 while "07" finds none.
// Names are joined by commas in the record's order, repeats included. Unknown ids are skipped, and
// a list of nothing but unknown ids gives an empty string, not the missing-data caption.
std::string PlayerInfo::BuildVehiclesList(const Json& record) const {
    const auto found = record.find(VEHICLES_KEY);
    if (found == record.end() || !found->is_array() || found->empty()) return noDataCaption;
    if (found->size() > kMaxVehicles) {
        engine::Debug::LogWarning(fmt::format("PlayerInfo: {0} vehicle ids, the first {1} are read", found->size(),
                                              kMaxVehicles));
    }
    std::string names;
    try {
        std::size_t read = 0;
        for (const Json& element : *found) {
            // The counter is compared before it grows, so elements 0 to 255 are read and the loop
            // stops on reaching the 257th.
            if (read++ == kMaxVehicles) break;
            std::string id;
            if (element.is_string()) {
                id = element.get<std::string>();
            } else if (element.is_number_integer()) {
                id = std::to_string(element.get<std::int64_t>());
            } else {
                // One element of another type rejects the whole list: the handler below discards
                // the names gathered so far and returns the caption.
                throw std::runtime_error("a vehicle id that is no number: " + element.dump());
            }
            for (const std::shared_ptr<VehicleInfo>& vehicle : GameData::vehiclesSortedByPosition) {
                if (!vehicle || std::to_string(vehicle->Id()) != id) continue;
                if (!names.empty()) names += ",";
                names += vehicle->vehicleName;
            }
        }
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(fmt::format("Vehicle list parsing failed. Exception: {0}", error.what()));
        return noDataCaption;
    }
    return names;
}

void PlayerInfo::FillStatistics(const Json& record) {
    const bool guided = GameData::IsGame(kGuidedStatsTitles);
    // The labels are held by address because they are members of the card. The keys are looked up
    // exactly as spelled here, "overralAccuracy" included, and a key that finds nothing shows 0.
    const std::pair<engine::Ref<ui::TextMesh>*, const char*> labels[] = {
        {&battlesCountValueLabel, "battlesCount"},
        {&maxKillsInARowValueLabel, "maxKillsInARow"},
        {&shootsValueLabel, guided ? "totalShootsSaclos" : "totalShoots"},
        {&hitsValueLabel, guided ? "totalHitsSaclos" : "totalHits"},
        {&accuracyValueLabel, guided ? "overralAccuracySaclos" : "overralAccuracy"},
        {&fragsValueLabel, "totalFrags"},
        {&mileageValueLabel, "totalMileage"},
        {&deathsValueLabel, "totalDeaths"},
    };
    const auto stats = record.find(BATTLE_STATS_KEY);
    // Two kinds of absence differ: without a statistics object each label gets the missing-data
    // caption, while a single missing key within it reads as "0".
    const bool present = stats != record.end() && stats->is_object();
    for (const auto& [label, key] : labels) {
        if (!present) {
            Say(*label, noDataCaption);
            continue;
        }
        const auto value = stats->find(key);
        if (value == stats->end()) {
            Say(*label, "0");
        } else {
            // Strings are taken out directly because dump would put quotes around them; a number
            // such as 12.5 is dumped as 12.5.
            Say(*label, value->is_string() ? value->get<std::string>() : value->dump());
        }
    }
}
