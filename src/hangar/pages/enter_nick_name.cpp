/*
 * Offers the nickname page, mirrors what is typed into a label, and sends either the name or a
 * refusal to the server. Submit goes through SettingsPage and "later" through the server manager,
 * but both share one busy flag, so neither can start while the other waits. A success on either
 * path ends in Done, which returns to the main menu and announces the change; a failure just frees
 * the page for another try.
 */
#include "src/hangar/pages/enter_nick_name.h"

#include <stdexcept>

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/pages_services.h"
#include "src/hangar/settings_page.h"
#include "src/server/manager.h"

KR_DERIVED_COMPONENT(EnterNickName, HangarPage, KR_FIELD(playerName), KR_FIELD(lblUserName), KR_FIELD(thisUiItem),
                     KR_FIELD(nickChangePrice), KR_FIELD(nickChangeCurrencySprite));

namespace {

// Set in Create and cleared in Destroy, so it is null whenever no page exists.
EnterNickName* g_enterNickName = nullptr;
constexpr const char* kLaterAction = "EnterNickName.EnterNickLater";

}  // namespace

EnterNickName* EnterNickName::Instance() { return g_enterNickName; }

void EnterNickName::Create() {
    g_enterNickName = this;
    for (const char* button : {kSubmitButton, kLaterButton})
        GUIController::ListenButtonClick(button, {this, &EnterNickName::OnButton});
}

void EnterNickName::Destroy() {
    for (const char* button : {kSubmitButton, kLaterButton})
        GUIController::RemoveButtonClickListener(button, {this, &EnterNickName::OnButton});
    if (ui::TextInput* input = thisUiItem.Get()) input->OnTextChange.Remove({this, &EnterNickName::OnNickChanged});
    // Cleared only if it still points here, so a page destroyed late does not wipe out a newer
    // one's entry.
    if (g_enterNickName == this) g_enterNickName = nullptr;
}

void EnterNickName::Init() {
    ui::TextInput* input = thisUiItem.Get();
    if (input == nullptr) return;
    // The input cuts what is typed to whole UTF-8 characters.
    input->maxCharacterLength = kMaxNickLength;
    input->OnTextChange.Add({this, &EnterNickName::OnNickChanged});
}

void EnterNickName::OnButton(const std::string& name) {
    if (name == kSubmitButton) Submit();
    if (name == kLaterButton) EnterNickLater();
}

void EnterNickName::PopUpNicknameWindow() {
    // The tutorial index must be exactly 1; at 0 or 2 the page is not offered, even if no nickname
    // was entered or refused.
    if (ProfileInfo::nickRejected || ProfileInfo::nickEntered || ProfileInfo::TutorialIndex() != 1) return;
    // Until a price is known, the page shows 10 gold.
    const ProfileInfo::Price price = GameData::changeNickPrice.value_or(ProfileInfo::Price::Gold(10));
    if (ui::TextMesh* amount = nickChangePrice.Get()) amount->SetText(price.LocalizedValue());
    if (ui::BaseSprite* currency = nickChangeCurrencySprite.Get()) {
        currency->SetSprite(price.currency == ProfileInfo::PriceCurrency::Gold ? "gold" : "silver");
    }
    GUIPager::SetActivePage(kPageName, true);
}

// Submit reads the name back from this label and not from the input, so the label must follow each
// text change.
void EnterNickName::OnNickChanged(ui::TextInput* input) {
    if (ui::TextMesh* shown = playerName.Get()) shown->SetText(input->Text());
}

void EnterNickName::Submit() {
    Http::Manager* manager = Http::Manager::Instance();
    SettingsPage* settings = SettingsPage::Instance();
    // Both the manager and the settings page are needed; without either, the click does nothing
    // and the busy flag stays down.
    if (m_isBusy || manager == nullptr || settings == nullptr) return;
    const std::string nick = playerName ? playerName->text() : std::string();
    manager->ReportStats("enterNicknamePage", "submitNewNickname", {{"nickname", nick}});
    // Raised before the request starts, so a callback that ran inside the call would still leave
    // it lowered at the end.
    m_isBusy = true;
    engine::Ref<EnterNickName> self(this);
    settings->SetNickName(
        nick,
        [self] {
            if (self) self->Done(true);
        },
        [self] {
            // On failure the page stays open with the name in place, and the player can submit
            // again.
            if (self) self->m_isBusy = false;
        });
}

void EnterNickName::EnterNickLater() {
    Http::Manager* manager = Http::Manager::Instance();
    if (m_isBusy || manager == nullptr) return;
    m_isBusy = true;
    engine::Ref<EnterNickName> self(this);
    manager->RejectNickName([self](bool success, Http::Response&) {
        if (success) {
            if (self) self->Done(false);
            return;
        }
        // The flag belongs to the page and needs it alive; the report below does not, so a failed
        // refusal is reported even after the page is gone.
        if (self) self->m_isBusy = false;
        if (Http::Manager* reporter = Http::Manager::Instance()) {
            reporter->ReportException(kLaterAction, std::runtime_error(kLaterAction));
        }
    });
}

// Common end of both paths: `entered` is true after a submitted name and false after "later", and
// affects only the logged selection.
void EnterNickName::Done(bool entered) {
    m_isBusy = false;
    GUIPager::SetActivePage("MainMenu", true);
    Dispatcher::SendLocalEvent(EventId::NickNameManuallyChanged);
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::EnterName, entered);
}

void EnterNickName::ProfileChanged() {
    const std::string* active = GUIPager::ActivePageName();
    // Leaves the page if the profile says a nickname is entered while this page is showing. The
    // name pointer can be null, so it is tested before the comparison.
    if (active != nullptr && *active == kPageName && ProfileInfo::nickEntered) GUIPager::SetActivePage("MainMenu", true);
}
