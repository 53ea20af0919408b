/*
 * Turns a press on a bound button into navigation, a server report and a callback, in that order.
 * Setup stores the notice's id, button data and callback and attaches the press handler, which
 * Detach takes off again on hiding or destruction. ClickedHandler works on copies of that state
 * and lets RunAction choose between a link, a shop page and the bank page. The page openers are
 * static and take all they need as arguments.
 */
#include "src/hangar/pages/notification_window_button.h"

#include <charconv>
#include <memory>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/core/help_tools.h"
#include "src/gui/param_dict.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/pages/notifications_manager.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"
#include "src/server/manager.h"

KR_COMPONENT(NotificationWindowButton, KR_FIELD(button));

namespace Models = Kroval::Notifications::Models;

namespace {

// The whole value as a decimal integer; anything else selects nothing.
std::optional<std::int32_t> ItemId(const std::optional<std::string>& value) {
    std::int32_t id = 0;
    // A missing or empty value is an ordinary case, so it passes without an error line.
    if (!value || value->empty()) return std::nullopt;
    // The end pointer matters as much as the error code: "42" gives 42, while "42a" also parses as
    // 42 but stops before the "a" and is refused. A number beyond 32 bits fails through the error
    // code.
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), id);
    if (error != std::errc() || end != value->data() + value->size()) {
        engine::Debug::LogError("Notification: the shop item id \"" + *value + "\" is no number; nothing is selected");
        return std::nullopt;
    }
    return id;
}

// The page opens even without a usable id; then no item is selected. The shop instance is looked
// up after the page switch, so one that the switch brings up is still found.
template <class Shop>
void OpenShop(const char* pageName, const std::optional<std::string>& itemId) {
    GUIPager::SetActivePage(pageName);
    const std::optional<std::int32_t> id = ItemId(itemId);
    if (Shop* shop = Shop::Instance(); shop != nullptr && id) shop->SelectItem(*id);
}

void OpenBank(Models::BankTab tab) {
    ParamDict data;
    data.Add("tab", static_cast<std::int32_t>(tab));
    GUIPager::SetActivePage(NotificationWindowButton::kBankPage, true, -1, std::move(data));
}

}  // namespace

// May be called again on a slot already in use: the new data replaces the old, and the early
// return keeps the handler from being added twice, so one press still means one ClickedHandler
// call.
void NotificationWindowButton::Setup(const Models::ActionButton& action, std::int32_t id, std::function<void()> callback) {
    if (NotificationsManager::Dbg()) engine::Debug::LogError(gameObject()->name() + ": Setup()");
    notificationId = id;
    actionButton = action;
    clickedAction = std::move(callback);
    if (subscribed) return;
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Add({this, &NotificationWindowButton::ClickedHandler});
    subscribed = true;
}

void NotificationWindowButton::OnDisable() { Detach(); }

void NotificationWindowButton::OnDestroy() { Detach(); }

// Hiding and then destroying a slot calls this twice; the flag makes the second call do nothing.
// The bound data stays, but only another Setup attaches the handler again.
void NotificationWindowButton::Detach() {
    if (!subscribed) return;
    if (NotificationsManager::Dbg()) engine::Debug::LogError(gameObject()->name() + ": unsubscribed");
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &NotificationWindowButton::ClickedHandler});
    subscribed = false;
}

void NotificationWindowButton::ClickedHandler() {
    if (NotificationsManager::Dbg()) engine::Debug::LogError(gameObject()->name() + ": ClickedHandler()");
    // A slot that was never bound neither reports nor calls back.
    if (!actionButton) return;
    const Models::ActionButton pressed = *actionButton;
    const std::int32_t id = notificationId;
    // The callback shows the next notice, which may bind this slot anew.
    const std::function<void()> callback = clickedAction;
    // The other kinds skip the action, yet their press is still reported and still runs the
    // callback.
    if (pressed.button == Models::Button::Action) RunAction(pressed.action);
    CallbackOnPress(id, pressed.button);
    if (callback) callback();
}

// The type URL wins over any location. A page action needs both its location and the matching tab
// data, otherwise nothing opens. For example, location Shop with tab Camouflage and value "1"
// opens "PatternShop" and selects item 1.
void NotificationWindowButton::RunAction(const Models::Action& action) const {
    if (action.type == Models::Type::URL) {
        if (action.value && !action.value->empty()) HelpTools::OpenURL(*action.value);
        return;
    }
    if (action.location == Models::Page::Shop && action.shopTabAction) {
        switch (action.shopTabAction->tab) {
            case Models::ShopTab::Tank: GoToVehicleShopAction(action.shopTabAction->value); break;
            case Models::ShopTab::Camouflage: GoToPatternShopAction(action.shopTabAction->value); break;
            case Models::ShopTab::Decal: GoToDecalShopAction(action.shopTabAction->value); break;
        }
    } else if (action.location == Models::Page::Bank && action.bankTabAction) {
        if (action.bankTabAction->tab == Models::BankTab::Vip) {
            GoToVipShopAction(action.bankTabAction->value);
        } else {
            GoToBankAction(*action.bankTabAction);
        }
    }
}

void NotificationWindowButton::GoToBankAction(const Models::BankTabAction& action) {
    // Kits opens no page.
    if (action.tab == Models::BankTab::Kits) return;
    OpenBank(action.tab);
}

// The value is ignored: the bank page opens on its Vip tab whatever it holds.
void NotificationWindowButton::GoToVipShopAction(const std::optional<std::string>&) { OpenBank(Models::BankTab::Vip); }

void NotificationWindowButton::GoToVehicleShopAction(const std::optional<std::string>& itemId) { OpenShop<VehicleShop>("VehicleShopWindow", itemId); }

void NotificationWindowButton::GoToPatternShopAction(const std::optional<std::string>& itemId) { OpenShop<PatternShop>("PatternShop", itemId); }

void NotificationWindowButton::GoToDecalShopAction(const std::optional<std::string>& itemId) { OpenShop<DecalShop>("DecalShop", itemId); }

void NotificationWindowButton::CallbackOnPress(std::int32_t id, Models::Button pressed) {
    Http::Manager* manager = Http::Manager::Instance();
    // Without a manager the press goes unreported, and ClickedHandler carries on with the
    // callback.
    if (manager == nullptr) return;
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kCallbackPath);
    request->Form().AddField("id", std::to_string(id));
    request->Form().AddField("button", EnumNames::Name(pressed));
    // Neither handler captures anything, so an answer may arrive after the slot is gone.
    Http::Manager::StartAsyncRequest(
        std::move(request),
        [](Http::Response&) {
            if (NotificationsManager::Dbg()) engine::Debug::LogError("Notification acknowledged successfully");
        },
        [](Http::Response&) { engine::Debug::LogError("Notification acknowledged erroneously"); });
}
