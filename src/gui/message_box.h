// `MessageBox`: the modal message of the running client. Messages queue; one is shown at a time
// and the next appears when it is answered. Headless, a shown message is written to the log and
// announced through `shown`, which is where a player stand-in (the autopilot) reads and answers it.
// A `Critical` message quits the application once answered. One component, kept with the loading
// overlay for the whole run; main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "src/core/enum_names.h"

namespace ui {
class TextMesh;
}

class MessageBox : public engine::Behaviour {
public:
    enum class Type : std::int32_t { Info = 1, Question = 2, Critical = 3 };
    KR_ENUM_NAMES_IN_CLASS(Type, Info, Question, Critical)
    enum class Answer : std::int32_t { Uncertain = 0, Yes = 1, No = 2, Ok = 3 };
    KR_ENUM_NAMES_IN_CLASS(Answer, Uncertain, Yes, No, Ok)

    using Callback = std::function<void(Answer)>;

    struct Message {
        Type type = Type::Info;
        std::string text;
        Callback callback;
        // -1: not a message of the game server.
        std::int32_t serverMessageId = -1;
    };

    // Told each time a message appears on screen.
    static inline engine::Event<const Message&> shown;

    // Set in the template: the visible window and its text.
    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<ui::TextMesh> lblText;

    // The live message box, or null.
    static MessageBox* Instance();

    // Queues the message; it shows at once when nothing else is shown.
    void Show(Type type, std::string text, Callback callback = {}, std::int32_t serverMessageId = -1);
    // The message on screen, or null.
    const Message* Current() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
    // The player's answer to the shown message: its callback runs, then the next message shows.
    void Close(Answer answer);

    void Awake() override;
    void OnDestroy() override;

private:
    void Present();

    std::deque<Message> m_queue;
};
