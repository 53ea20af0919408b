/*
 * Decides from the profile whether the update popup is due and brings it up in one of two ways:
 * queued through the pager after the hangar starts, or made active at once on GameUpdateRequired.
 * Both handlers ask the same test first. The popup's text and its choice of buttons are set in
 * BeforeActivation, and the button clicks arrive by name in OnButton.
 */
#include "src/hangar/pages/download_newer_version.h"

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/pages/store_prompt.h"

KR_COMPONENT(DownloadNewerVersion, KR_FIELD(btnBack), KR_FIELD(btnQuitGame), KR_FIELD(lblDescription),
             KR_FIELD(lblDescriptionColor), KR_FIELD(lblDescription_GameNameColor));

namespace {

constexpr const char* kNoVersion = "0";

}  // namespace

bool DownloadNewerVersion::IsNeededToShowUpdateGameWindow() {
    // The browser is ruled out first, so there even an important update does not bring up the
    // popup.
    if (UpwardLink<HangarServices>::Get().IsWebPlatform()) return false;
    const std::string& version = ProfileInfo::Version();
    // An important update counts even when the version is empty. Without one, "" and "0" give
    // false, while a version such as "1.2" gives true.
    return ProfileInfo::ImportantUpdate() || (!version.empty() && version != kNoVersion);
}

void DownloadNewerVersion::Awake() {
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &DownloadNewerVersion::CheckForShowUpdateGameWindow},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::GameUpdateRequired, {this, &DownloadNewerVersion::ShowUpdateGameWindow},
                          Dispatcher::NORMAL_PRIORITY);
}

void DownloadNewerVersion::Start() {
    // OnDestroy walks the same three names; a button added here must be added there too, or its
    // listener stays behind.
    for (const char* button : {kStoreButton, kBackButton, kQuitButton})
        GUIController::ListenButtonClick(button, {this, &DownloadNewerVersion::OnButton});
}

void DownloadNewerVersion::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &DownloadNewerVersion::CheckForShowUpdateGameWindow});
    Dispatcher::Unsubscribe(EventId::GameUpdateRequired, {this, &DownloadNewerVersion::ShowUpdateGameWindow});
    for (const char* button : {kStoreButton, kBackButton, kQuitButton})
        GUIController::RemoveButtonClickListener(button, {this, &DownloadNewerVersion::OnButton});
}

void DownloadNewerVersion::OnButton(const std::string& name) {
    if (name == kStoreButton) RedirectToPlayMarket();
    if (name == kBackButton) ClosePopUpWindow();
    if (name == kQuitButton) QuitGame();
}

void DownloadNewerVersion::CheckForShowUpdateGameWindow(EventId, EventInfo*) {
    // Queued, not opened, so the pager decides when the page gets its turn.
    if (IsNeededToShowUpdateGameWindow()) GUIPager::EnqueuePage(kPageName, true);
}

void DownloadNewerVersion::ShowUpdateGameWindow(EventId, EventInfo*) {
    if (!IsNeededToShowUpdateGameWindow()) return;
    // Fills in the label and buttons from the current profile before the page is made active
    // directly.
    BeforeActivation();
    GUIPager::SetActivePage(kPageName, true);
}

void DownloadNewerVersion::BeforeActivation() {
    if (ui::TextMesh* label = lblDescription.Get()) {
        label->SetText(StorePrompt::Text("lblNewVersionUpdate", lblDescriptionColor, lblDescription_GameNameColor));
    }
    const bool important = ProfileInfo::ImportantUpdate();
    // Back and quit exclude each other: an important update hides back and shows quit, any other
    // does the reverse, so the player can return to the main menu only from an optional update.
    if (engine::GameObject* back = btnBack.Get()) back->SetActive(!important);
    if (engine::GameObject* quit = btnQuitGame.Get()) quit->SetActive(important);
}

void DownloadNewerVersion::RedirectToPlayMarket() {
    engine::Application::OpenURL(ProfileInfo::MarketURL());
    // The game quits after the store is opened, for an optional update as well.
    QuitGame();
}

void DownloadNewerVersion::ClosePopUpWindow() { GUIPager::SetActivePage("MainMenu", true); }

// Passes the Yes answer straight in, as if the player had already confirmed quitting.
void DownloadNewerVersion::QuitGame() { HangarController::QuitGame(MessageBox::Answer::Yes); }
