/*
 * Takes delivered notices from the profile to the window. ProcessNotifications starts a download
 * routine per notice and one Collect routine, which appends the finished ones to m_notifications.
 * Collect and Answered both raise OnNotificationsChanged after changing that list, and its handler
 * queues the page, refills the window or leaves the page once nothing is pending. BeforeActivation
 * shows the front notice and hands the window a callback ending in Answered, which removes that
 * notice and so brings up the next.
 */
#include "src/hangar/pages/notifications_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait_instructions.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/notification_window.h"

KR_COMPONENT(NotificationsManager, KR_FIELD(notificationWindowPrefab), KR_FIELD(notificationWindowParentWrapper),
             KR_FIELD(debug));

namespace {

NotificationsManager* g_notificationsManager = nullptr;

void DbgLine(const std::string& line) {
    if (NotificationsManager::Dbg()) engine::Debug::LogError(line);
}

// The pager may have no active page, hence the null test.
bool PageIsActive() {
    const std::string* active = GUIPager::ActivePageName();
    return active != nullptr && *active == NotificationsManager::kPageName;
}

}  // namespace

NotificationsManager* NotificationsManager::Instance() { return g_notificationsManager; }

// False when no manager is alive, so the window's buttons can ask at any time.
bool NotificationsManager::Dbg() { return g_notificationsManager != nullptr && g_notificationsManager->debug; }

// Both dispatcher events lead to the same method. Whichever finds a list first takes it, and the
// other then sees null and returns.
void NotificationsManager::Awake() {
    g_notificationsManager = this;
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &NotificationsManager::ProcessNotifications},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &NotificationsManager::ProcessNotifications},
                          Dispatcher::NORMAL_PRIORITY);
    OnNotificationsChanged.Add({this, &NotificationsManager::NotificationsChangedHandler});
}

// Mirrors Awake: the handlers are bound to this object, so none may stay registered after it is
// gone.
void NotificationsManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &NotificationsManager::ProcessNotifications});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &NotificationsManager::ProcessNotifications});
    OnNotificationsChanged.Remove({this, &NotificationsManager::NotificationsChangedHandler});
    // Compared first so that a newer manager, already registered by its own Awake, is not cleared.
    if (g_notificationsManager == this) g_notificationsManager = nullptr;
}

void NotificationsManager::ProcessNotifications(EventId, EventInfo*) {
    // A reference to the profile's own field, so the exchange below empties the profile itself.
    Json& list = ProfileInfo::notificationsList;
    DbgLine("ProcessNotifications(), ProfileInfo.notificationsList: " + list.dump());
    if (list.is_null()) return;
    // Each delivered list is taken once.
    const Json delivered = std::exchange(list, Json());
    if (!delivered.is_array()) {
        engine::Debug::LogError("Notifications: the profile's \"Notifications\" is no list; nothing is shown");
        return;
    }
    Kroval::Notifications::Models::NotificationsModel model =
        Kroval::Notifications::Models::NotificationsModel::FromJson(delivered);
    if (model.notifications.empty()) return;
    // All downloads start before Collect does, so they can overlap. Collect shares these objects
    // and watches their loaded flag.
    for (const std::shared_ptr<Notification>& notification : model.notifications) {
        StartRoutine(Notification::Download(notification));
    }
    // The list is moved into the routine, which takes it by value because it lives on after this
    // call returns.
    StartRoutine(Collect(std::move(model.notifications)));
}

// In delivery order, each once its picture has ended: a slow picture holds back the ones behind it.
engine::Routine NotificationsManager::Collect(std::vector<std::shared_ptr<Notification>> delivered) {
    bool added = false;
    for (const std::shared_ptr<Notification>& notification : delivered) {
        DbgLine("Got notification: " + notification->ToString());
        while (!notification->loaded) co_yield engine::NextFrame{};
        // Checked after the wait, since other routines or an answer may have changed the pending
        // list meanwhile. This also drops a repeat within the same delivery.
        const bool pending = std::any_of(m_notifications.begin(), m_notifications.end(),
                                         [&](const auto& other) { return *other == *notification; });
        if (pending) continue;
        m_notifications.push_back(notification);
        DbgLine("Notification added: " + notification->ToString());
        added = true;
    }
    // Raised once per delivery, after its last notice, and not at all if every one was already
    // pending.
    if (added) OnNotificationsChanged.Invoke();
}

void NotificationsManager::NotificationsChangedHandler() {
    DbgLine("NotificationsChangedHandler()");
    // Nothing is left to show. If the page is up, it gives way to the main menu and the window is
    // destroyed; BeforeActivation makes a new one when it finds none.
    if (m_notifications.empty()) {
        if (!PageIsActive()) return;
        GUIPager::ToMainMenu();
        if (NotificationWindow* window = NotificationWindow::Instance()) engine::Object::Destroy(window->gameObject());
        return;
    }
    const std::int32_t first = m_notifications.front()->id;
    const bool viewed =
        std::find(m_viewedNotificationsId.begin(), m_viewedNotificationsId.end(), first) != m_viewedNotificationsId.end();
    // The page is queued only if it is not up and the first notice's id has not been answered
    // before. Otherwise the window is filled at once.
    if (!PageIsActive() && !viewed) {
        // One waiting entry is enough: it shows whatever is first when it comes up.
        if (!GUIPager::QueueContainsPage(kPageName)) GUIPager::EnqueuePage(kPageName, false, -1);
        return;
    }
    BeforeActivation();
}

// Runs before the page comes up and also from the change handler while it is showing, so an
// existing window is reused and just filled anew.
void NotificationsManager::BeforeActivation() {
    if (m_notifications.empty()) return;
    if (NotificationWindow::Instance() == nullptr) {
        if (!notificationWindowPrefab) {
            engine::Debug::LogError("NotificationsManager: no window template");
            return;
        }
        NotificationWindow::Instantiate(*notificationWindowPrefab, notificationWindowParentWrapper.Get());
    }
    const std::shared_ptr<Notification> first = m_notifications.front();
    DbgLine("Showing notification: " + first->ToString());
    NotificationWindow* window = NotificationWindow::Instance();
    if (window == nullptr) return;
    // The manager is found again through its object, which may be gone when a button is pressed.
    const auto object = std::make_shared<const engine::Ref<engine::GameObject>>(gameObject());
    // The callback keeps only the id, because the notice may have left the list by the time of the
    // press.
    const std::int32_t id = first->id;
    window->FillData(*first, [object, id] {
        if (NotificationsManager* manager = *object ? (*object)->GetComponent<NotificationsManager>() : nullptr)
            manager->Answered(id);
    });
}

void NotificationsManager::Activated() {
    if (m_notifications.empty()) GUIPager::ToMainMenu();
}

// With 1 and 2 pending, answering 1 leaves 2 at the front, and the event refills the open window
// with it; answering 2 empties the list and leads to the main menu. Both lists are updated before
// the event because its handler reads them.
void NotificationsManager::Answered(std::int32_t id) {
    m_viewedNotificationsId.push_back(id);
    std::erase_if(m_notifications, [id](const auto& notification) { return notification->id == id; });
    OnNotificationsChanged.Invoke();
}

void NotificationsManager::TestFromEditor() {
    // The last argument turns off parse exceptions: malformed text would give a discarded value,
    // which ProcessNotifications rejects as no list.
    ProfileInfo::notificationsList = Json::parse(R"([
        {"id": 1, "header": "Test", "text": "A notice with a link", "buttons": [
            {"button": "OK", "action": {}},
            {"button": "Action", "action": {"type": "URL", "value": "https://example.com"}}]},
        {"id": 2, "header": "Test", "text": "A notice with a shop", "buttons": [
            {"button": "Action", "action": {"type": "Page", "location": "Shop", "tab": "Camouflage", "value": "1"}},
            {"button": "Close", "action": {}}]}])",
                                                  nullptr, false);
    // Sent after the list is stored, since the handler reads it from the profile.
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
}
