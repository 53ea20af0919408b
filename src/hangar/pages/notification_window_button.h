// `NotificationWindowButton`: one button slot of the notification window, serving one button kind
// (set on the template). Bound to a notice's button by `Setup`, it runs the button's action, reports
// the press to the server and then the window's callback. Its press handler is attached while the
// slot is shown, at most once, and detached when the slot is hidden. A component of the slot's
// object; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "src/hangar/pages/notification_models.h"

class NotificationWindowButton : public engine::Behaviour {
public:
    static constexpr const char* kCallbackPath = "/player/notification/callback";
    static constexpr const char* kBankPage = "Bank";

    // Set on the template.
    Kroval::Notifications::Models::Button button = Kroval::Notifications::Models::Button::OK;

    Kroval::Notifications::Models::Button Button() const { return button; }
    const std::optional<Kroval::Notifications::Models::ActionButton>& BoundButton() const { return actionButton; }
    std::int32_t NotificationId() const { return notificationId; }
    bool Subscribed() const { return subscribed; }

    void Setup(const Kroval::Notifications::Models::ActionButton& action, std::int32_t id, std::function<void()> callback);
    void ClickedHandler();
    // "/player/notification/callback" with the id and the pressed kind; the answer is only logged.
    static void CallbackOnPress(std::int32_t id, Kroval::Notifications::Models::Button pressed);

    static void GoToBankAction(const Kroval::Notifications::Models::BankTabAction& action);
    static void GoToVipShopAction(const std::optional<std::string>& value);
    static void GoToVehicleShopAction(const std::optional<std::string>& itemId);
    static void GoToPatternShopAction(const std::optional<std::string>& itemId);
    static void GoToDecalShopAction(const std::optional<std::string>& itemId);

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Detach();
    void RunAction(const Kroval::Notifications::Models::Action& action) const;

    std::optional<Kroval::Notifications::Models::ActionButton> actionButton;
    std::int32_t notificationId = 0;
    std::function<void()> clickedAction;
    bool subscribed = false;
};
