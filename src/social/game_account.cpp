/*
 * Drives the e-mail account form: clicks are checked locally, sent through the HTTP manager, and
 * answered in callbacks that either show the server's error or open the main menu. `Awake`
 * subscribes to the dispatcher and to the three buttons, and `OnDestroy` undoes both. The answer
 * callbacks use no page member, so they work even if the page is gone by then. Title and e-mail
 * text are refreshed by the language and page events.
 */
#include "src/social/game_account.h"

#include <array>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"
#include "src/core/log_mask.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/tween_base.h"
#include "src/server/client_services.h"
#include "src/server/manager.h"
#include "src/server/response.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

KR_COMPONENT(GameAccount, KR_FIELD(header_gameNameColor), KR_FIELD(header_textColor), KR_FIELD(btnLogin),
             KR_FIELD(btnRegister), KR_FIELD(btnPassRecovery), KR_FIELD(email), KR_FIELD(password),
             KR_FIELD(lblGameAccountTitle), KR_FIELD(emailTween), KR_FIELD(passTween));

namespace {

constexpr const char* kPageName = "GameAccount";

// Returns a reference, so a missing field needs a static empty string to refer to; callers then
// treat it like a field left blank.
const std::string& TextOf(const engine::Ref<ui::TextInput>& field) {
    static const std::string none;
    return field ? field->Text() : none;
}

}  // namespace

void GameAccount::Awake() {
    SetTitle();
    Dispatcher::Subscribe(EventId::PageChanged, {this, &GameAccount::OnPageChanged}, 3);
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &GameAccount::OnLanguageChange}, 3);
    const std::array buttons{btnLogin.Get(), btnRegister.Get(), btnPassRecovery.Get()};
    for (ActivatedUpDownButton* button : buttons) {
        if (button != nullptr) button->SetActivated(true);
    }
    Listen(true);
}

void GameAccount::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::PageChanged, {this, &GameAccount::OnPageChanged});
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &GameAccount::OnLanguageChange});
    Listen(false);
}

// One table serves both directions, so the pair removed is exactly the pair added. A button that
// is unset, or whose object has no `UIItem`, is skipped.
void GameAccount::Listen(bool listen) {
    using Handler = void (GameAccount::*)();
    const std::array<std::pair<ActivatedUpDownButton*, Handler>, 3> bindings{
        {{btnLogin.Get(), &GameAccount::OnLoginClick},
         {btnRegister.Get(), &GameAccount::OnRegisterClick},
         {btnPassRecovery.Get(), &GameAccount::OnPassRecoveryClick}}};
    for (const auto& [button, handler] : bindings) {
        ui::UIItem* item = button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
        if (item == nullptr) continue;
        if (listen) {
            item->OnClick.Add({this, handler});
        } else {
            item->OnClick.Remove({this, handler});
        }
    }
}

void GameAccount::SetTitle() {
    // Without loaded texts the title is left as it is; a later language change event calls this
    // again.
    if (!Localizer::Loaded() || !lblGameAccountTitle) return;
    // The order matters to the text: the colour code for the game's name, the name, then the
    // colour code for the rest of the title.
    const std::array parameters{HelpTools::ToSpriteColorFormatString(header_gameNameColor, "^C"),
                                EnumNames::Name(GameTitles::CurInterface()),
                                HelpTools::ToSpriteColorFormatString(header_textColor, "^C")};
    lblGameAccountTitle->SetText(Localizer::GetText("lblGameAccountTitle", parameters));
}

void GameAccount::OnLanguageChange(EventId, EventInfo*) { SetTitle(); }

void GameAccount::OnPageChanged(EventId, EventInfo*) {
    const std::string* active = GUIPager::ActivePageName();
    // The event comes for every page change, so other pages are filtered out by name. An empty
    // profile address must not wipe what the player has typed.
    if (active == nullptr || *active != kPageName || ProfileInfo::PlayerEmail().empty() || !email) return;
    email->SetText(ProfileInfo::PlayerEmail());
}

void GameAccount::PlayHint(const engine::Ref<TweenBase>& tween) {
    if (tween) tween->Play();
}

void GameAccount::OnLoginClick() {
    const std::string& address = TextOf(email);
    const std::string& secret = TextOf(password);
    // Both fields are checked before returning, so two empty fields play two hints.
    if (address.empty() || secret.empty()) {
        if (address.empty()) PlayHint(emailTween);
        if (secret.empty()) PlayHint(passTween);
        return;
    }
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    // The password must not travel in the clear.
    if (Http::Manager::Protocol() != "https") {
        // An empty protocol fails the check as well and is logged as "no server".
        engine::Debug::LogError("Login refused: the password would travel over " +
                                (Http::Manager::Protocol().empty() ? std::string("no server") : Http::Manager::Protocol()));
        return;
    }
    // Runs only after every local check has passed, so a blank field, a missing manager or a
    // refused protocol leaves the social session untouched.
    SocialSettings::GetSocialService().Logout();
    manager->Login(address, secret, &GameAccount::LoginAnswered);
}

// Handles three outcomes: a server error is shown to the player; a successful answer without a
// loadable profile is logged and reported; a loaded profile leads to the main menu.
void GameAccount::LoginAnswered(bool success, Http::Response& response) {
    if (!success) {
        ShowServerError(response);
        return;
    }
    const Json* data = response.Data();
    // The tests run left to right and guard the lookup: no data, data that is not an object, or an
    // object without the key all give null, which the next check treats like a profile that fails
    // to load.
    const Json* profile = data != nullptr && data->is_object() && data->contains("profile") ? &(*data)["profile"] : nullptr;
    if (profile == nullptr || !ProfileInfo::LoadProfile(*profile)) {
        // The answer carries the device id: only its masked form is logged and reported, since the
        // report's own request is logged too.
        const std::string masked = LogMask::JsonText(response.text());
        engine::Debug::LogError("Can't load profile! result: " + masked);
        // The manager is fetched again, because the one that sent the request was not passed to
        // this callback.
        if (Http::Manager* manager = Http::Manager::Instance()) manager->ReportStats("Login", "loadFailed", {{"response", masked}});
        return;
    }
    // Follows `LoadProfile`, so the analytics record is identified only once the new account's
    // profile is in place.
    UpwardLink<Http::AnalyticsRecord>::Get().Identify();
    GUIPager::SetActivePage("MainMenu", true);
}

// Needs the address alone; the password field is not read.
void GameAccount::OnRegisterClick() {
    const std::string& address = TextOf(email);
    if (address.empty()) {
        PlayHint(emailTween);
        return;
    }
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    manager->Register(address, [](bool success, Http::Response& response) {
        if (!success) {
            ShowServerError(response);
            return;
        }
        // The menu opens when the box is answered, whatever the answer, so the player can read the
        // message first.
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("successfulRegistrationMessage"),
                         [](MessageBox::Answer) { GUIPager::SetActivePage("MainMenu", true); });
    });
}

void GameAccount::OnPassRecoveryClick() { Http::Manager::OpenURL("/public/resetPassword/"); }

void GameAccount::ShowServerError(const Http::Response& response) {
    MessageBox::Show(MessageBox::Type::Info, Http::Manager::LocalizeServerErrCode(response.ServerErrorCode()));
}
