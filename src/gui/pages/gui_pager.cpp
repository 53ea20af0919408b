/*
 * Direct requests, Back and queued pages all go through SetActivePage into OpenPage, a task that
 * hides the pages and may suspend while the new page's controller takes its window data. Only
 * FinishOpening moves the active index, so during that wait ActivePage still gives the previous
 * page, though it is hidden. History and queues are static, while the pages belong to the pager
 * that Awake registers. Queue entries hold indices into those pages, so a new pager must empty the
 * queues before it serves them.
 */
#include "src/gui/pages/gui_pager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/pages/page_controller.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "src/gui/pages/show_hide_gui_page.h"
#include "src/services/base/analytics_wrapper.h"

KR_RECORD(GUIPager::Page, KR_FIELD(name), KR_FIELD(hangarPage), KR_FIELD(awakeOnLoad), KR_FIELD(objects),
          KR_FIELD(queueablePage), KR_FIELD(prefab), KR_FIELD(parentForInstantiating),
          KR_FIELD(allowCamRotationControl), KR_FIELD(allowCamRotation));
KR_COMPONENT(GUIPager, KR_FIELD(pages), KR_FIELD(objectsToActivateOnAwake), KR_FIELD(debug));

namespace {

constexpr const char* MAIN_MENU = "MainMenu";

GUIPager* g_gUIPager = nullptr;

}  // namespace

// The controller is told before the page's objects are switched. An unchanged value stops at the
// first line, so when OpenPage hides all pages only the controller of a page that was shown is
// called. Awake sets the flag directly and calls Refresh, which leaves controllers out.
void GUIPager::Page::SetActive(bool value) {
    if (value == active) return;
    active = value;
    if (PageController* controller = Controller()) controller->SetActive(value);
    Refresh();
}

void GUIPager::Page::Refresh() {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (!object) {
            engine::Debug::LogError(fmt::format("Object in Page {0} is NULL! Check GuiPager on prefab Hangar", name));
            continue;
        }
        object->SetActive(active);
    }
}

PageController* GUIPager::Page::Controller() const { return dynamic_cast<PageController*>(hangarPage.Get()); }

GUIPager* GUIPager::Instance() { return g_gUIPager; }

// The flag separates "no page yet" from index 0. The pointer leads into the pager's vector and
// ends with it, so it must not be kept across OnDestroy.
GUIPager::Page* GUIPager::ActivePage() {
    if (g_gUIPager == nullptr || !g_gUIPager->m_hasActivePage) return nullptr;
    return &g_gUIPager->pages[g_gUIPager->m_activePage];
}

const std::string* GUIPager::ActivePageName() {
    const Page* page = ActivePage();
    return page != nullptr ? &page->name : nullptr;
}

void GUIPager::Awake() {
    // A pager without pages, or a second one beside a live one, switches its object off and never
    // registers. OnDestroy recognises it by that and leaves the shared state alone.
    if (pages.empty() || (g_gUIPager != nullptr && g_gUIPager != this)) {
        gameObject()->SetActive(false);
        return;
    }
    // Registered before templates are created and objects woken, so code they run can already
    // reach the pager.
    g_gUIPager = this;
    for (Page& page : pages) {
        // Names must be in disabledDynamicPages before this runs; a later entry does not remove a
        // page already made.
        if (!page.prefab || !page.parentForInstantiating || disabledDynamicPages.count(page.name) != 0) continue;
        engine::GameObject* made = engine::Instantiate(*page.prefab, page.parentForInstantiating.Get());
        if (made == nullptr) continue;
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        std::string madeName = made->name();
        // Seven is the length of "(Clone)"; the loop removes each occurrence, so
        // "Shop(Clone)(Clone)" becomes "Shop".
        for (std::size_t at; (at = madeName.find("(Clone)")) != std::string::npos;) madeName.erase(at, 7);
        made->SetName(madeName);
        page.hangarPage = dynamic_cast<engine::Component*>(made->GetComponent<PageController>());
        // A page made from a template is queued through its own controller.
        if (!page.queueablePage && made->GetComponent<IQueueablePage>() != nullptr) page.queueablePage = made;
    }
    for (const engine::Ref<engine::GameObject>& object : objectsToActivateOnAwake) {
        if (object) object->SetActive(true);
    }
    s_history.clear();
    s_history.reserve(5);
    for (Page& page : pages) {
        if (!page.awakeOnLoad) continue;
        for (const engine::Ref<engine::GameObject>& object : page.objects) {
            // An object already active in the hierarchy needs no waking. The others are switched
            // on and straight off again, and the refresh below settles their final state.
            if (!object || object->activeInHierarchy()) continue;
            object->SetActive(true);
            object->SetActive(false);
        }
    }
    const std::string* activeName = ActivePageName();
    for (Page& page : pages) {
        page.active = activeName != nullptr && page.name == *activeName;
        if (!page.active) page.Refresh();
    }
    // Refreshed after the inactive pages, because pages may share an object: done earlier, a
    // hidden page listing the same object would switch it off again.
    if (Page* active = ActivePage()) active->Refresh();
    // Left-over entries would index the pages of an earlier pager. Whatever was enqueued before
    // this point is dropped as well.
    s_pagesQueue.clear();
    s_actionsQueue.clear();
    Dispatcher::Subscribe(EventId::OnReadyToStartWindowsQueue, {this, &GUIPager::OnReadyToStartWindowsQueue},
                          Dispatcher::NORMAL_PRIORITY);
}

void GUIPager::OnDestroy() {
    if (g_gUIPager != this) return;
    Dispatcher::Unsubscribe(EventId::OnReadyToStartWindowsQueue, {this, &GUIPager::OnReadyToStartWindowsQueue});
    pages.clear();
    m_hasActivePage = false;
    g_gUIPager = nullptr;
}

void GUIPager::Debug(const std::string& line) const {
    if (debug) engine::Debug::LogError(line);
}

void GUIPager::SetActivePage(const std::string& pageName, bool addToHistory, std::int32_t voiceEventId,
                             std::optional<ParamDict> windowData) {
    if (g_gUIPager == nullptr) {
        engine::Debug::LogError("GUIPager.SetActivePage(), Instance == null");
        return;
    }
    // Runs up to the page's window-data wait; the rest follows when the page's task ends.
    engine::Task<> opening = g_gUIPager->OpenPage(pageName, addToHistory, voiceEventId, std::move(windowData));
    (void)opening;
}

// Name and data are taken by value because the task can outlive the call: Back, for one, passes a
// string from a local history entry.
engine::Task<> GUIPager::OpenPage(std::string pageName, bool addToHistory, std::int32_t voiceEventId,
                                  std::optional<ParamDict> windowData) {
    Debug(fmt::format("SetActivePage to: {0}", pageName));
    const std::string* activeName = ActivePageName();
    if (activeName != nullptr && !activeName->empty() && *activeName == pageName) co_return;
    // Numbers the request so that an overtaken one can tell. If request 4 is waiting when request
    // 5 arrives, 4 resumes, finds 5 here and leaves without showing its page.
    const std::uint64_t request = ++m_lastRequest;
    const engine::Ref<GUIPager> self = this;

    bool pushed = false;
    // The history records the page being opened, not the one being left. The first page has no
    // predecessor and is not recorded.
    if (activeName != nullptr && addToHistory && !activeName->empty()) {
        s_history.push_back(HistoryPage{pageName, addToHistory, voiceEventId});
        pushed = true;
    }
    for (Page& page : pages) {
        page.SetActive(false);
        page.SetWindowData(std::nullopt);
    }
    std::size_t index = 0;
    while (index < pages.size() && pages[index].name != pageName) ++index;
    if (index == pages.size()) {
        // A pager without a main menu would go round for ever.
        if (pageName != MAIN_MENU && UpwardLink<PagerHangarLink>::Get().HangarExists()) {
            engine::Debug::LogError(fmt::format("There is no page with name {0} in pager. Go to MainMenu", pageName));
            // Takes the unknown name out again, or Back would ask for it later.
            if (pushed) s_history.pop_back();
            // Opening the main menu from itself would end at once and leave every page hidden.
            if (activeName != nullptr && *activeName == MAIN_MENU) {
                pages[m_activePage].SetActive(true);
            } else {
                ToMainMenu();
            }
        } else {
            engine::Debug::LogError(
                fmt::format("There is no page with name {0} in pager. All pages disactivated.", pageName));
        }
        co_return;
    }

    Page& page = pages[index];
    page.SetWindowData(std::move(windowData));
    if (PageController* controller = page.Controller()) {
        // Without a task there is nothing to wait for, and the page is shown within the caller's
        // SetActivePage call.
        if (std::optional<engine::Task<>> taking = controller->WindowDataChanged(page.WindowData())) {
            std::string failure;
            try {
                // Awaited as a task (const), so that its failure reaches this handler.
                const engine::Task<>& pending = *taking;
                co_await pending;
            } catch (const std::exception& error) {
                failure = error.what();
            } catch (...) {
                failure = "unknown error";
            }
            // The pager may have ended, or a newer request taken over, while the page took its data.
            if (!self || request != m_lastRequest) co_return;
            if (!failure.empty()) {
                engine::Debug::LogError(fmt::format(
                    "GUIPager: page {0} failed to take its window data ({1}); the previous page stays", pageName,
                    failure));
                // The history may have been cleared during the wait, so the last entry is removed
                // only if it still carries this page's name.
                if (pushed && !s_history.empty() && s_history.back().PageName == pageName) s_history.pop_back();
                // The active index has not moved yet, so this is still the page hidden above. If
                // the first opening fails there is none, and nothing is shown.
                if (Page* previous = ActivePage()) previous->SetActive(true);
                co_return;
            }
        }
    }
    FinishOpening(index, pageName, voiceEventId);
}

void GUIPager::FinishOpening(std::size_t index, const std::string& pageName, std::int32_t voiceEventId) {
    // Must be read before the index moves, since ActivePageName follows the index.
    if (const std::string* leaving = ActivePageName(); leaving != nullptr && !leaving->empty()) {
        m_prevPageName = *leaving;
    }
    m_activePage = index;
    m_hasActivePage = true;
    Page& page = pages[index];
    page.SetVoiceEventId(voiceEventId);
    page.SetActive(true);
    for (const engine::Ref<engine::GameObject>& object : page.objects) {
        if (!object) continue;
        if (ShowHideGUIPage* showHide = object->GetComponent<ShowHideGUIPage>()) showHide->MoveToDefaultPosition();
    }
    Debug(fmt::format("OnPageChange({0}, {1})", m_prevPageName.value_or(""), pageName));
    // Listeners run after the switch, so ActivePage already gives them the new page. On the first
    // change they get a null previous name, while the PageChanged event below carries an empty
    // string.
    OnPageChange.Invoke(PrevPageName(), pageName);
    EventInfo_U changed(net::ObjectArray{net::Value(m_prevPageName.value_or("")), net::Value(pageName)});
    Dispatcher::SendLocalEvent(EventId::PageChanged, &changed);
    // The main menu is the root: Back from here finds no history and asks for the page already
    // active, which does nothing.
    if (pageName == MAIN_MENU) ClearHistory();
    EventInfo_I voice(voiceEventId);
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
    AnalyticsWrapper::LogScreen(pageName);
}

// Entries for the active page are skipped, since the history's last entry is normally that page
// itself. After MainMenu, Shop, Garage it holds Shop and Garage: Back drops Garage and opens Shop,
// which is recorded anew; the next Back drops Shop and goes to MainMenu. Window data is not
// stored, so the page reopens without any.
void GUIPager::Back() {
    const std::string* activeName = ActivePageName();
    while (!s_history.empty()) {
        HistoryPage entry = std::move(s_history.back());
        s_history.pop_back();
        if (activeName != nullptr && entry.PageName == *activeName) continue;
        SetActivePage(entry.PageName, entry.AddToHistory, entry.VoiceEventId);
        return;
    }
    ToMainMenu();
}

void GUIPager::ToMainMenu() { SetActivePage(MAIN_MENU, true, -1); }

// The name is resolved now, so an unknown page is logged here and never reaches the queue.
// Duplicates are accepted; QueueContainsPage lets a caller check first.
void GUIPager::EnqueuePage(const std::string& pageName, bool addToHistory, std::int32_t voiceEventId) {
    if (g_gUIPager == nullptr) {
        engine::Debug::LogError("GUIPager.EnqueuePage(), Instance == null");
        return;
    }
    const std::vector<Page>& all = g_gUIPager->pages;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name != pageName) continue;
        s_pagesQueue.push_back(QueueablePage{i, PageOptions{addToHistory, voiceEventId}});
        g_gUIPager->Debug(fmt::format("Page {0} enqueued", pageName));
        return;
    }
    engine::Debug::LogError(fmt::format("Pages doesn't have {0} page", pageName));
}

void GUIPager::EnqueueAction(Action action) {
    // An empty function would throw when called, so it is not queued.
    if (!action) return;
    s_actionsQueue.push_back(std::move(action));
    if (g_gUIPager != nullptr) g_gUIPager->Debug("Action enqueued");
}

bool GUIPager::QueueContainsPage(const std::string& pageName) {
    if (g_gUIPager == nullptr) return false;
    for (const QueueablePage& queued : s_pagesQueue) {
        if (g_gUIPager->pages[queued.Page].name == pageName) return true;
    }
    return false;
}

void GUIPager::OnReadyToStartWindowsQueue(EventId, EventInfo*) {
    // Repeated events start nothing more. An event that comes while the object is inactive is
    // ignored without setting the flag, so a later one can still start the queues.
    if (m_queuesStarted || !gameObject()->activeInHierarchy()) return;
    m_queuesStarted = true;
    Debug("Started ProcessQueues() coroutine");
    m_serving = StartRoutine(ProcessQueues());
}

void GUIPager::OnEnable() {
    // Switching the object off stopped the serving routine; the queues are served until the pager
    // is destroyed.
    const engine::Runtime* runtime = engine::Runtime::Instance();
    // The running check prevents a second routine, which would serve two entries a frame.
    if (m_queuesStarted && runtime != nullptr && !runtime->routines().IsRunning(m_serving)) {
        m_serving = StartRoutine(ProcessQueues());
    }
}

// Actions wait until the page queue is empty. With pages A and B and one action queued, A opens, B
// follows once MainMenu is active again, and the action runs on a later return to it.
engine::Routine GUIPager::ProcessQueues() {
    for (;;) {
        const std::string* activeName = ActivePageName();
        if (activeName != nullptr && *activeName == MAIN_MENU && !MessageBox::IsShown()) {
            if (!s_pagesQueue.empty()) {
                const QueueablePage queued = s_pagesQueue.front();
                s_pagesQueue.pop_front();
                Debug(fmt::format("Setting active queuedPage: {0}", pages[queued.Page].name));
                OpenQueuedPage(queued);
            } else if (!s_actionsQueue.empty()) {
                // Moved out and removed before the call, so the action may itself enqueue more.
                Action action = std::move(s_actionsQueue.front());
                s_actionsQueue.pop_front();
                Debug("Executing action: Action");
                if (action) action();
            }
        }
        co_yield engine::NextFrame{};
    }
}

void GUIPager::OpenQueuedPage(const QueueablePage& queued) {
    const Page& page = pages[queued.Page];
    // Copied because BeforeActivation runs the page's own code before the name is used.
    const std::string name = page.name;
    IQueueablePage* controller = nullptr;
    // A missing object is only logged: the page still opens, without the two notifications.
    if (!page.queueablePage) {
        engine::Debug::LogError(
            fmt::format("IQueuedPage castable component's GO for page {0} is not set in GUIPager!", name));
    } else {
        controller = page.queueablePage->GetComponent<IQueueablePage>();
        if (controller != nullptr) controller->BeforeActivation();
    }
    const engine::Ref<GUIPager> self = this;
    SetActivePage(name, queued.Options.AddToHistory, queued.Options.VoiceEventId);
    // Follows the request, not the showing: a page waiting for its window data may still be
    // hidden. The check covers a pager destroyed during the request.
    if (controller != nullptr && self) controller->Activated();
}
