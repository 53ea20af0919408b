// `MessageBox`: the client's single modal message: a text with a yes/no pair, an OK button or no
// button. Messages that arrive while one is shown wait in a queue, oldest first; the shown one is
// the queue's head. A `Critical` message's button ends the application. Headless, each message
// set up is written to the log and announced through `shown`, where a player stand-in (the
// autopilot) reads it and answers through `OnButtonPushed` with the button it presses. One
// component at a time, kept with the loading overlay; main thread only.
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
class UIItem;
}  // namespace ui

class MessageBox : public engine::Behaviour {
public:
    enum class Type : std::int32_t { Question = 0, Info = 1, Hard = 2, Critical = 3 };
    KR_ENUM_NAMES_IN_CLASS(Type, Question, Info, Hard, Critical)
    enum class Answer : std::int32_t { Uncertain = 0, No = 1, Yes = 2 };
    KR_ENUM_NAMES_IN_CLASS(Answer, Uncertain, No, Yes)

    using AnswerCallback = std::function<void(Answer)>;
    using Callback = std::function<void()>;

    struct Data {
        Data(Type type, std::string text, AnswerCallback answerCallback = {}, std::int32_t serverMessageId = -1);
        Data(Type type, std::string text, Callback callback, std::int32_t serverMessageId = -1);

        std::string text;
        Type type = Type::Info;
        std::int32_t serverMessageId = -1;
        AnswerCallback answerCallback;
        Callback callback;
    };

    // Told each time a message is set up on screen.
    static inline engine::Event<const Data&> shown;

    // Set in the template; without `wrapper` the box's own object is shown and hidden.
    engine::Ref<ui::TextMesh> textMesh;
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> question;
    engine::Ref<engine::GameObject> wrapper;

    static MessageBox* Instance();
    static bool IsShown();
    // The message on screen, or null.
    const Data* Current() const { return IsShown() && !m_queue.empty() ? &m_queue.front() : nullptr; }

    static void Show(Data data);
    static void Show(Type type, std::string text, AnswerCallback callBack = {}, std::int32_t serverMessageId = -1);
    static void HideHardMessage();
    // A press of one of the box's buttons; the yes button's object is "btnYes". Null: closed by code.
    void OnButtonPushed(ui::UIItem* item);
    void SetActive(bool en);

    void Awake() override;
    void OnDestroy() override;

private:
    void SetUp(const Data& data);
    engine::GameObject* Shown() const;

    std::deque<Data> m_queue;
    bool m_closing = false;
};
