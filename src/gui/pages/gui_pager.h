// `GUIPager`: the single owner of the hangar's named pages, of which one is shown at a time. A
// page is asked for by name; the pager hides every page, hands the window data to the page's
// controller, waits for its task, shows the page and sends `PageChanged` and `VoiceRequired`. It
// keeps the history for `Back` and two queues (pages, then actions) served one entry a frame while
// "MainMenu" is active and no message box is shown. The history and the queues are static and are
// replaced by each new pager. One component per hangar scene; main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/task.h"
#include "src/core/event_id.h"
#include "src/gui/param_dict.h"

class EventInfo;
class PageController;

class GUIPager : public engine::Behaviour {
public:
    class Page {
    public:
        std::string name;
        // A component implementing `PageController` (the hangar's `HangarPage`), or null.
        engine::Ref<engine::Component> hangarPage;
        bool awakeOnLoad = false;
        std::vector<engine::Ref<engine::GameObject>> objects;
        engine::Ref<engine::GameObject> queueablePage;
        std::shared_ptr<engine::ObjectTemplate> prefab;
        engine::Ref<engine::Transform> parentForInstantiating;
        bool allowCamRotationControl = false;
        bool allowCamRotation = true;

        bool Active() const { return active; }
        void SetActive(bool value);
        const ParamDict* WindowData() const { return m_windowData ? &*m_windowData : nullptr; }
        void SetWindowData(std::optional<ParamDict> data) { m_windowData = std::move(data); }
        std::int32_t VoiceEventId() const { return m_voiceEventId; }
        void SetVoiceEventId(std::int32_t id) { m_voiceEventId = id; }
        bool AllowCamRotationControl() const { return allowCamRotationControl; }
        bool AllowCamRotation() const { return allowCamRotationControl || allowCamRotation; }

        // Switches each object to match `Active`; a missing object is logged.
        void Refresh();
        PageController* Controller() const;

        bool active = false;

    private:
        std::int32_t m_voiceEventId = -1;
        std::optional<ParamDict> m_windowData;
    };

    struct HistoryPage {
        std::string PageName;
        bool AddToHistory = true;
        std::int32_t VoiceEventId = -1;
        void Clean() { VoiceEventId = -1; }
    };
    struct PageOptions {
        bool AddToHistory = true;
        std::int32_t VoiceEventId = -1;
    };
    struct QueueablePage {
        // Index into the pager's `pages`.
        std::size_t Page = 0;
        PageOptions Options;
    };
    using Action = std::function<void()>;

    // Set in the scene.
    std::vector<Page> pages;
    std::vector<engine::Ref<engine::GameObject>> objectsToActivateOnAwake;
    bool debug = false;

    static GUIPager* Instance();
    static Page* ActivePage();
    // Null without a pager or an active page.
    static const std::string* ActivePageName();
    const std::string* PrevPageName() const { return m_prevPageName ? &*m_prevPageName : nullptr; }

    static void SetActivePage(const std::string& pageName, bool addToHistory = true, std::int32_t voiceEventId = -1,
                              std::optional<ParamDict> windowData = std::nullopt);
    static void Back();
    static void ToMainMenu();
    static void ClearHistory() { s_history.clear(); }
    static void EnqueuePage(const std::string& pageName, bool addToHistory = true, std::int32_t voiceEventId = -1);
    static void EnqueueAction(Action action);
    static bool QueueContainsPage(const std::string& pageName);

    static const std::vector<HistoryPage>& PagesHistory() { return s_history; }
    static std::size_t PagesQueueCount() { return s_pagesQueue.size(); }
    static std::size_t ActionsQueueCount() { return s_actionsQueue.size(); }
    // Page names whose template is not created at start-up.
    static inline std::set<std::string> disabledDynamicPages;
    // Listeners get the previous page name (null for the first change) and the new one.
    static inline engine::Event<const std::string*, const std::string&> OnPageChange;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Task<> OpenPage(std::string pageName, bool addToHistory, std::int32_t voiceEventId,
                            std::optional<ParamDict> windowData);
    void FinishOpening(std::size_t index, const std::string& pageName, std::int32_t voiceEventId);
    void OnReadyToStartWindowsQueue(EventId id, EventInfo* info);
    engine::Routine ProcessQueues();
    void OpenQueuedPage(const QueueablePage& queued);
    void Debug(const std::string& line) const;

    std::size_t m_activePage = 0;
    bool m_hasActivePage = false;
    std::optional<std::string> m_prevPageName;
    std::uint64_t m_lastRequest = 0;
    bool m_queuesStarted = false;
    engine::RoutineHandle m_serving;

    static inline std::vector<HistoryPage> s_history;
    static inline std::deque<QueueablePage> s_pagesQueue;
    static inline std::deque<Action> s_actionsQueue;
};
