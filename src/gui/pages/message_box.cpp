/*
 * Keeps modal messages in a queue and puts the head on screen. `Show` appends and sets the head up
 * at once when nothing is visible and no message is closing. `OnButtonPushed` takes the head off,
 * hides the box, runs its handlers and then sets up the next one, so the queue drains one press at
 * a time. The static calls reach the component through a pointer that `Awake` sets and `OnDestroy`
 * clears.
 */
#include "src/gui/pages/message_box.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/gui/pages/loading_overlay_link.h"

KR_COMPONENT(MessageBox, KR_FIELD(textMesh), KR_FIELD(okButton), KR_FIELD(question), KR_FIELD(wrapper));

namespace {

MessageBox* g_messageBox = nullptr;

// Lets `Show` only queue while the closing message's handlers run.
class ClosingScope {
public:
    // The destructor clears the flag, so it is also cleared when a handler throws.
    explicit ClosingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ClosingScope() { m_flag = false; }
    ClosingScope(const ClosingScope&) = delete;
    ClosingScope& operator=(const ClosingScope&) = delete;

private:
    bool& m_flag;
};

}  // namespace

// Each constructor fills one of the two handlers and leaves the other empty; `OnButtonPushed`
// tests both before calling.
MessageBox::Data::Data(Type type, std::string text, AnswerCallback answerCallback, std::int32_t serverMessageId)
    : text(std::move(text)), type(type), serverMessageId(serverMessageId), answerCallback(std::move(answerCallback)) {}

MessageBox::Data::Data(Type type, std::string text, Callback callback, std::int32_t serverMessageId)
    : text(std::move(text)), type(type), serverMessageId(serverMessageId), callback(std::move(callback)) {}

MessageBox* MessageBox::Instance() { return g_messageBox; }

bool MessageBox::IsShown() {
    if (g_messageBox == nullptr) return false;
    const engine::GameObject* shownObject = g_messageBox->Shown();
    return shownObject != nullptr && shownObject->activeSelf();
}

engine::GameObject* MessageBox::Shown() const { return wrapper ? wrapper.Get() : gameObject(); }

void MessageBox::Awake() {
    g_messageBox = this;
    SetActive(false);
    ui::UICamera* overlayCamera = UpwardLink<LoadingOverlayLink>::Get().GuiCamera();
    if (overlayCamera == nullptr) return;
    // The box has just been hidden, so the search has to take inactive objects too. Anchors that
    // already have a camera keep it.
    for (ui::CameraAnchor* anchor : gameObject()->GetComponentsInChildren<ui::CameraAnchor>(true)) {
        if (anchor->AnchorCamera() == nullptr) anchor->SetAnchorCamera(overlayCamera);
    }
}

void MessageBox::OnDestroy() {
    // A box destroyed after a newer one woke must not clear the newer one's pointer.
    if (g_messageBox == this) g_messageBox = nullptr;
}

void MessageBox::SetActive(bool en) {
    Shown()->SetActive(en);
    EventInfo_B visibility(en);
    Dispatcher::SendLocalEvent(EventId::MessageBoxChangeVisibility, &visibility);
}

void MessageBox::Show(Data data) {
    if (g_messageBox == nullptr) {
        engine::Debug::LogError("Cant't show MessageBox! instance = NULL, _data = Exists");
        return;
    }
    g_messageBox->m_queue.push_back(std::move(data));
    // With A on screen, showing B only queues it; B is set up when A's button is pushed.
    if (!g_messageBox->m_closing && !IsShown()) g_messageBox->SetUp(g_messageBox->m_queue.front());
}

void MessageBox::Show(Type type, std::string text, AnswerCallback callBack, std::int32_t serverMessageId) {
    Show(Data(type, std::move(text), std::move(callBack), serverMessageId));
}

void MessageBox::HideHardMessage() {
    if (g_messageBox == nullptr || g_messageBox->Current() == nullptr) return;
    // Only the message on screen is looked at. The null item means its plain callback runs but its
    // answer callback does not.
    if (g_messageBox->Current()->type == Type::Hard) g_messageBox->OnButtonPushed(nullptr);
}

void MessageBox::SetUp(const Data& data) {
    // Comes first: from here `IsShown` is true, so a `Show` made by a listener during the set-up
    // only queues. Appending to a deque leaves `data`, a reference to its head, valid.
    SetActive(true);
    if (textMesh) textMesh->SetText(data.text);
    // A `Hard` message gets neither the OK button nor the question pair.
    if (okButton) okButton->SetActive(data.type == Type::Info || data.type == Type::Critical);
    if (question) question->SetActive(data.type == Type::Question);
    UpwardLink<LoadingOverlayLink>::Get().Hide();
    const std::string line = fmt::format("[MessageBox] {0}: {1}", EnumNames::Name(data.type), data.text);
    if (data.type == Type::Critical) {
        engine::Debug::LogError(line);
    } else {
        engine::Debug::LogWarning(line);
    }
    shown.Invoke(data);
}

void MessageBox::OnButtonPushed(ui::UIItem* item) {
    if (Current() == nullptr) {
        engine::Debug::LogWarning("[MessageBox] button pushed without a message");
        return;
    }
    // A critical message is not taken off the queue and its handlers do not run.
    if (m_queue.front().type == Type::Critical) {
        GameData::QuitGame();
        return;
    }
    // The closing message leaves the queue before its handlers run, so a message they show
    // queues behind the others and never takes the closing one's answer.
    Data closing = std::move(m_queue.front());
    m_queue.pop_front();
    // The box is hidden before the handlers run, so they see `Current` as null. If A closes with B
    // waiting and A's handler shows C, the queue becomes B, C and B is set up next.
    SetActive(false);
    {
        ClosingScope scope(m_closing);
        if (closing.callback) closing.callback();
        // Any button not named "btnYes" answers `No`; `Uncertain` is not sent from here.
        if (closing.answerCallback && item != nullptr) {
            closing.answerCallback(item->gameObject()->name() == "btnYes" ? Answer::Yes : Answer::No);
        }
    }
    // A `Show` made while the box was being hidden above comes before `m_closing` is set and may
    // already have put the head on screen; the check avoids setting it up twice.
    if (!m_queue.empty() && !IsShown()) SetUp(m_queue.front());
}
