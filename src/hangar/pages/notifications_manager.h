// `NotificationsManager`: takes the messages the server puts in the profile ("Notifications"),
// waits for their pictures, keeps them pending in delivery order without repeating an id, and
// shows them one at a time in the window page "NotificationWindow", whose queueable-page component
// it is. One per hangar scene (its pending list ends with the scene); main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "src/core/event_id.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/hangar/pages/notification_models.h"

class EventInfo;

class NotificationsManager : public engine::Behaviour, public IQueueablePage {
public:
    using Notification = Kroval::Notifications::Models::Notification;
    static constexpr const char* kPageName = "NotificationWindow";

    // Set in the scene.
    std::shared_ptr<engine::ObjectTemplate> notificationWindowPrefab;
    // One of the objects the page shows and hides; the window is made under it.
    engine::Ref<engine::Transform> notificationWindowParentWrapper;
    bool debug = false;

    // Raised when notices were added or one was answered; the manager itself listens.
    engine::Event<> OnNotificationsChanged;

    // The live one, or null.
    static NotificationsManager* Instance();
    // The diagnostic lines are wanted.
    static bool Dbg();

    // Pending, oldest first.
    const std::vector<std::shared_ptr<Notification>>& Notifications() const { return m_notifications; }
    const std::vector<std::int32_t>& ViewedNotificationsId() const { return m_viewedNotificationsId; }

    // Handler of `AfterHangarInit` and `ProfileInfoLoadedFromServer`.
    void ProcessNotifications(EventId id, EventInfo* info);
    void BeforeActivation() override;
    // An entry that comes up when nothing is pending any more leads back to the main menu.
    void Activated() override;
    // Developer entry: two sample notices as if the server had sent them.
    void TestFromEditor();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Collect(std::vector<std::shared_ptr<Notification>> delivered);
    void NotificationsChangedHandler();
    void Answered(std::int32_t id);

    std::vector<std::shared_ptr<Notification>> m_notifications;
    std::vector<std::int32_t> m_viewedNotificationsId;
};
