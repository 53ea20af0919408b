/*
 * Turns a due award into steps on one page and has the server pay it. The after-init event runs a
 * check that queues the page, refills it if it is open, or leaves it when nothing is due.
 * Preparing the page picks a league award or the next level's amounts, and the OK handler moves
 * the step held in `currentAward` forward until a request goes out. The answer clears `isSaving`
 * and may run the check again, which closes the cycle.
 */
#include "src/hangar/pages/level_up_award.h"

#include <cmath>
#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/clan_info.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/ui_hangar_sound_data.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/pages/league_awards.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/manager.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"

KR_COMPONENT(LevelUpAward, KR_FIELD(sprCurrency), KR_FIELD(levelUpAwardValue), KR_FIELD(lblHeader), KR_FIELD(sprFuel),
             KR_FIELD(okBtn));

namespace {

void Show(const engine::Ref<ui::Sprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

// Two sprite sets, chosen by the running game; a currency other than gold gets the silver sprite.
const char* CurrencySprite(ProfileInfo::PriceCurrency currency) {
    const bool zundrak = GameData::IsGame(Game::Zundrak);
    if (currency == ProfileInfo::PriceCurrency::Gold) return zundrak ? "bonus_gold" : "gold_2";
    return zundrak ? "bonus_silver" : "silver_2";
}

// The rank is read only after the clan test has passed, so a player without a clan gives false.
bool IsClanMemberNotCommander() {
    return ProfileInfo::clan != nullptr && ClanInfo::ProfileRank() != ClanInfo::Rank::Commander;
}

}  // namespace

void LevelUpAward::Awake() {
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &LevelUpAward::CheckForLevelUpPopup}, Dispatcher::PRIORITY_COUNT - 1);
}

void LevelUpAward::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &LevelUpAward::CheckForLevelUpPopup});
}

// Attached on enable and detached on disable, so showing the page repeatedly does not pile up
// handlers and one press stays one step.
void LevelUpAward::OnEnable() {
    if (okBtn) okBtn->OnClick.Add({this, &LevelUpAward::OnOKButtonClick});
}

void LevelUpAward::OnDisable() {
    if (okBtn) okBtn->OnClick.Remove({this, &LevelUpAward::OnOKButtonClick});
}

// The comparison is strict: at level 7 with the last award for 5, awards for 6 and 7 are owed; at
// 7 and 7 none is. The flag silences only the league half, so level awards still come up once it
// is set.
bool LevelUpAward::IsDue() const {
    return ProfileInfo::Level() > ProfileInfo::lastLevelUpAward ||
           (UpwardLink<LeagueAwards>::Get().AnyLeagueAwardAvailable() && !isClanLeagueLevelUpAwardShown);
}

void LevelUpAward::CheckForLevelUpPopup(EventId, EventInfo*) {
    const std::string* active = GUIPager::ActivePageName();
    const bool open = active != nullptr && *active == kPageName;
    if (IsDue()) {
        if (open) {
            // The open page is refilled directly; queueing is left to the case where it is not
            // showing.
            BeforeActivation();
        } else if (!GUIPager::QueueContainsPage(kPageName)) {
            GUIPager::EnqueuePage(kPageName, false);
        }
    } else if (open) {
        GUIPager::ToMainMenu();
    }
}

void LevelUpAward::BeforeActivation() {
    // The same league condition as in `IsDue`, tested first, so level awards wait until it no
    // longer holds.
    if (UpwardLink<LeagueAwards>::Get().AnyLeagueAwardAvailable() && !isClanLeagueLevelUpAwardShown) {
        Setup(Award::League);
        return;
    }
    if (ProfileInfo::Level() <= ProfileInfo::lastLevelUpAward) return;
    // The award is for the level after the last awarded one, not for the current level. At level 7
    // with 5 awarded this gives 6, and 7 has its turn on a later pass.
    const std::int32_t level = ProfileInfo::lastLevelUpAward + 1;
    silverAward = level * GameData::levelUpAwardCoefficientSilver;
    // Gold is rounded up to a whole number: a coefficient of 0.25 at level 6 gives 1.5, paid out
    // on the page as 2.
    goldAward = static_cast<std::int32_t>(std::ceil(GameData::levelUpAwardCoefficientGold * static_cast<float>(level)));
    Setup(Award::Gold);
    if (UpwardLink<HangarServices>::Get().IsWebPlatform()) UpwardLink<PagesServices>::Get().PostNewLevelToWall();
    UpwardLink<PagesServices>::Get().LogLevelUp(level, silverAward, goldAward);
}

// Both sprites are hidden first so that nothing of the previous step remains; each case then shows
// its own.
void LevelUpAward::Setup(Award award) {
    currentAward = award;
    Show(sprFuel, false);
    Show(sprCurrency, false);
    if (lblHeader) lblHeader->key = "lblLevelUp";
    const auto showMoney = [this](ProfileInfo::PriceCurrency currency, std::int32_t amount) {
        if (levelUpAwardValue) levelUpAwardValue->SetText(MiscTools::GetCultureSpecificFormatOfNumber(amount));
        if (sprCurrency) sprCurrency->SetSprite(CurrencySprite(currency));
        Show(sprCurrency, true);
    };
    switch (award) {
    case Award::Gold:
        showMoney(ProfileInfo::PriceCurrency::Gold, goldAward);
        break;
    case Award::Silver:
        showMoney(ProfileInfo::PriceCurrency::Silver, silverAward);
        break;
    case Award::Fuel:
        Show(sprFuel, true);
        if (levelUpAwardValue) levelUpAwardValue->SetText(Localizer::GetText("lblFullTank"));
        break;
    case Award::League: {
        const std::optional<ProfileInfo::Price> price = UpwardLink<LeagueAwards>::Get().CurrentLeagueAward();
        if (!price) return;
        showMoney(price->currency, price->value);
        if (lblHeader) lblHeader->key = "lblLeagueLevelUp";
        break;
    }
    }
    // The key alone does not refresh the label, so this runs after the switch, when the league
    // case has had its chance to replace the key.
    if (lblHeader) lblHeader->LocalizeLabel();
}

// The hangar's buying sound is the fallback when the award clip does not play.
void LevelUpAward::PlayAwardSound() {
    if (AudioDispatcher::PlayClip(UIHangarSoundEnum::Award, false, false)) return;
    if (HangarController* hangar = HangarController::Instance()) HangarController::PlaySound(hangar->buyingSound);
}

void LevelUpAward::OnOKButtonClick() {
    switch (currentAward) {
    case Award::Gold:
        Setup(Award::Silver);
        AudioDispatcher::PlayClip(UIHangarSoundEnum::MoneyReceive, false, false);
        break;
    case Award::Silver:
        Setup(Award::Fuel);
        AudioDispatcher::PlayClip(UIHangarSoundEnum::MoneyReceive, false, false);
        break;
    case Award::Fuel:
        // A second press while a request is out is ignored, so it cannot send another one.
        if (isSaving) return;
        // The answer may arrive after the component is gone, hence the checked reference instead
        // of a bare `this`. A failure leaves the page on the fuel step, where OK can be pressed
        // again.
        RequestAwardFromServer([self = engine::Ref<LevelUpAward>(this)](Http::Response&, bool success) {
            if (!self || !success) return;
            self->PlayAwardSound();
            self->CheckForLevelUpPopup();
        });
        break;
    case Award::League:
        // The rank may have changed while the page was shown: the award is the commander's.
        if (IsClanMemberNotCommander()) {
            // Such a member sends no request; the flag ends the league award for this component,
            // and the check moves on to level awards or the main menu.
            isClanLeagueLevelUpAwardShown = true;
            CheckForLevelUpPopup();
            return;
        }
        if (isSaving) return;
        RequestLeagueUpAwardFromServer([self = engine::Ref<LevelUpAward>(this)](Http::Response&, bool) {
            if (!self) return;
            self->PlayAwardSound();
            self->CheckForLevelUpPopup();
        });
        break;
    }
}

void LevelUpAward::RequestAwardFromServer(Answered answered) { Request(kLevelUpPath, std::move(answered)); }

void LevelUpAward::RequestLeagueUpAwardFromServer(Answered answered) {
    Request(ProfileInfo::clan != nullptr ? kClanLeagueUpPath : kLeagueUpPath, std::move(answered));
}

// Without a manager nothing is sent, `answered` is not called and `isSaving` stays false.
void LevelUpAward::Request(const char* path, Answered answered) {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    isSaving = true;
    const engine::Ref<LevelUpAward> self(this);
    // Success and failure handlers each hold a copy of `finish`; the shared pointer makes both use
    // one callback.
    auto shared = std::make_shared<Answered>(std::move(answered));
    const auto finish = [self, shared](Http::Response& response, bool success) {
        if (!self) return;
        // Cleared before the callback, which may already put up the next award.
        self->isSaving = false;
        if (*shared) (*shared)(response, success);
    };
    Http::Manager::StartAsyncRequest(
        manager->CreateRequest(path), [finish](Http::Response& response) { finish(response, true); },
        [finish](Http::Response& response) { finish(response, false); });
}
