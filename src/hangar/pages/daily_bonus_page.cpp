/*
 * Runs the daily bonus page from opening to claiming. The open button leads through OpenOrUpdate
 * to the pager's queue, and Show fills the header and has the factory make the cards from
 * GameData. A click on the take button sends one request, and its answer comes back to Taken,
 * which leaves the page and, on success, announces and logs the bonus. btnDisabled spans the time
 * from click to answer.
 */
#include "src/hangar/pages/daily_bonus_page.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activation_script.h"
#include "src/hangar/pages/daily_bonus_info.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/manager.h"
#include "src/server/request.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(DailyBonusPage, HangarPage, KR_FIELD(factory), KR_FIELD(header), KR_FIELD(header_firstStringColor),
                     KR_FIELD(header_playEverydayColor), KR_FIELD(header_gameNameColor), KR_FIELD(header_toGetBonusColor),
                     KR_FIELD(toggleButtonsActivator), KR_FIELD(btnTakeBonus), KR_FIELD(btnOk));

namespace {

DailyBonusPage* g_dailyBonusPage = nullptr;

bool IsActivePage() {
    const std::string* active = GUIPager::ActivePageName();
    return active != nullptr && *active == DailyBonusPage::kPageName;
}

}  // namespace

DailyBonusPage* DailyBonusPage::Instance() { return g_dailyBonusPage; }

void DailyBonusPage::Create() {
    g_dailyBonusPage = this;
    Listen(true);
}

void DailyBonusPage::Destroy() {
    Listen(false);
    // Removed only if Init really registered it, which needs an existing GUIController.
    if (m_listensToOpenButton) GUIController::RemoveButtonClickListener(kOpenButtonName, {this, &DailyBonusPage::OnNamedClick});
    // The pointer is cleared only while it still names this page, so a newer page that has already
    // registered itself is kept.
    if (g_dailyBonusPage == this) g_dailyBonusPage = nullptr;
}

// Adding and removing share one table, so both always use the same button and handler pairs. A
// button missing from the scene is skipped.
void DailyBonusPage::Listen(bool listen) {
    const struct {
        ui::UIItem* item;
        engine::Delegate<void()> handler;
    } buttons[] = {{btnTakeBonus.Get(), {this, &DailyBonusPage::OnTakeBonusClick}}, {btnOk.Get(), {this, &DailyBonusPage::OnOkClick}}};
    for (const auto& [item, handler] : buttons) {
        if (item == nullptr) continue;
        if (listen) item->OnClick.Add(handler);
        else item->OnClick.Remove(handler);
    }
}

// The dispatcher exists once the hangar has started.
void DailyBonusPage::Init() {
    // The flag makes repeated calls harmless: the listener is added once, and a call made before
    // the controller exists leaves the flag down for a later try.
    if (m_listensToOpenButton || GUIController::Instance() == nullptr) return;
    GUIController::ListenButtonClick(kOpenButtonName, {this, &DailyBonusPage::OnNamedClick});
    m_listensToOpenButton = true;
}

void DailyBonusPage::OnNamedClick(const std::string& name) {
    if (name == kOpenButtonName) OpenOrUpdate();
}

void DailyBonusPage::OpenOrUpdate() {
    // With no day table there would be no cards to show, so the page does not open.
    if (g_dailyBonusPage == nullptr || GameData::dailyBonusInfos.empty()) return;
    if (IsActivePage()) {
        // On an open page only the cards are refreshed; the header, scroll position and buttons
        // stay as Show left them.
        g_dailyBonusPage->CreateOrUpdateItems();
    } else if (!GUIPager::QueueContainsPage(kPageName)) {
        GUIPager::EnqueuePage(kPageName, false, -1);
    }
}

void DailyBonusPage::Show() {
    if (ui::TextMesh* label = header.Get()) {
        // The order matters, as the localized text takes its parameters by position: two colours,
        // the game name's colour, the name itself, then the bonus colour.
        const std::array<std::string, 5> parameters{
            HelpTools::ToSpriteColorFormatString(header_firstStringColor, "^C"),
            HelpTools::ToSpriteColorFormatString(header_playEverydayColor, "^C"),
            HelpTools::ToSpriteColorFormatString(header_gameNameColor, "^C"), std::string(EnumNames::Name(GameData::CurInterface())),
            HelpTools::ToSpriteColorFormatString(header_toGetBonusColor, "^C")};
        label->SetText(Localizer::GetText("lblBonusText", parameters));
    }
    CreateOrUpdateItems();
    // The current day counts from 1 and the list from 0: day 3 scrolls to item 2.
    if (factory) factory->ScrollToItem(ProfileInfo::dailyBonusDay - 1);
    if (toggleButtonsActivator) toggleButtonsActivator->SetActivated(ProfileInfo::dailyBonusIsAvailable);
}

void DailyBonusPage::CreateOrUpdateItems() {
    if (!factory) return;
    std::vector<std::any> days;
    days.reserve(GameData::dailyBonusInfos.size());
    // Each element is stored as the table's own pointer type, which DailyBonusItem::Initialize
    // must match exactly in its cast.
    for (const auto& day : GameData::dailyBonusInfos) days.emplace_back(day);
    factory->CreateAll(days, nullptr, false, nullptr);
}

void DailyBonusPage::OnTakeBonusClick() {
    // Clicks are ignored until the first request is answered, so one bonus is not requested twice
    // at once.
    if (btnDisabled) return;
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    btnDisabled = true;
    // Balances are read before sending, so that Taken can work out the earnings from the
    // difference.
    const std::int32_t silver = ProfileInfo::Silver();
    const std::int32_t gold = ProfileInfo::Gold();
    std::shared_ptr<Http::Request> request;
    try {
        request = manager->CreateRequest(kPath);
        request->Form().AddField("playerId", std::to_string(ProfileInfo::profileId));
    } catch (const std::exception& exception) {
        manager->ReportException("DailyBonus.TakeDailyBonusBtn", exception);
        // No request goes out on this path, so Taken will not run and the button has to be
        // released here.
        btnDisabled = false;
        GUIPager::ToMainMenu();
        return;
    }
    Send(std::move(request), silver, gold);
}

void DailyBonusPage::Send(std::shared_ptr<Http::Request> request, std::int32_t silver, std::int32_t gold) {
    // The page is found again through its object, which may be gone when the answer comes.
    const auto object = std::make_shared<const engine::Ref<engine::GameObject>>(gameObject());
    const auto finish = [object, silver, gold](bool success) {
        // If the object or its component is gone, the answer is dropped: no event is sent and
        // nothing is logged.
        if (DailyBonusPage* page = *object ? (*object)->GetComponent<DailyBonusPage>() : nullptr) page->Taken(success, silver, gold);
    };
    Http::Manager::StartAsyncRequest(
        std::move(request), [finish](Http::Response&) { finish(true); }, [finish](Http::Response&) { finish(false); });
}

void DailyBonusPage::Taken(bool success, std::int32_t silverBefore, std::int32_t goldBefore) {
    // Released on failure as well, so the player can try again after reopening the page.
    btnDisabled = false;
    GUIPager::ToMainMenu();
    if (!success) {
        engine::Debug::LogError("Failed to obtain daily bonus");
        return;
    }
    EventInfo_I taken(ProfileInfo::dailyBonusDay);
    Dispatcher::SendLocalEvent(EventId::DailyBonusTaken, &taken);
    // The earnings are the balance now minus the balance at the click: 1000 silver before and 1500
    // now logs 500. Any other change of balance in between is counted too.
    UpwardLink<PagesServices>::Get().LogDailyBonusEarned(ProfileInfo::Silver() - silverBefore, ProfileInfo::Gold() - goldBefore);
}

void DailyBonusPage::OnOkClick() { GUIPager::Back(); }

void DailyBonusPage::Update() {
    // Back does nothing while a bonus is available, so it cannot skip an unclaimed reward; the
    // check for the active page keeps this component from reacting to Back on other pages.
    if (IsActivePage() && Kroval::Input::GetButtonDown("Back") && !ProfileInfo::dailyBonusIsAvailable) GUIPager::Back();
}
