/*
 * Shows queued messages one by one, with the front of `m_queue` being the one on screen. `Show`
 * appends, `Present` displays and announces the front, and `Close` removes it, runs its callback
 * and moves on.
 */
#include "src/gui/message_box.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/data/game_data.h"

KR_COMPONENT(MessageBox, KR_FIELD(wrapper), KR_FIELD(lblText));

namespace {

MessageBox* g_instance = nullptr;

}  // namespace

MessageBox* MessageBox::Instance() { return g_instance; }

void MessageBox::Awake() {
    if (g_instance != nullptr && g_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    if (wrapper) wrapper->SetActive(false);
}

void MessageBox::OnDestroy() {
    // A duplicate destroyed by `Awake` also ends here and must not clear the live instance.
    if (g_instance == this) g_instance = nullptr;
}

void MessageBox::Show(Type type, std::string text, Callback callback, std::int32_t serverMessageId) {
    m_queue.push_back(Message{type, std::move(text), std::move(callback), serverMessageId});
    // A size of 1 means the queue was empty before; otherwise `Close` presents this message later.
    if (m_queue.size() == 1) Present();
}

void MessageBox::Close(Answer answer) {
    if (m_queue.empty()) {
        engine::Debug::LogWarning("[MessageBox] answer without a message");
        return;
    }
    // Taken off the queue before the callback runs, so `Current` no longer returns the answered
    // message, while this local keeps the callback alive.
    Message message = std::move(m_queue.front());
    m_queue.pop_front();
    if (wrapper) wrapper->SetActive(false);
    if (message.callback) message.callback(answer);
    if (message.type == Type::Critical) {
        GameData::QuitGame();
        return;
    }
    if (!m_queue.empty()) Present();
}

void MessageBox::Present() {
    const Message& message = m_queue.front();
    if (wrapper) wrapper->SetActive(true);
    if (lblText) lblText->SetText(message.text);
    const std::string line = fmt::format("[MessageBox] {0}: {1}", EnumNames::Name(message.type), message.text);
    if (message.type == Type::Critical) {
        engine::Debug::LogError(line);
    } else {
        engine::Debug::LogWarning(line);
    }
    shown.Invoke(message);
}
