// `FeedbackForm`: the feedback page ("FeedbackForm"): a message and an e-mail address, checked
// (a message, an "@") and posted to the game server, one request at a time. The texts stay
// between openings. A component of the page, kept in `Instance` while it lives; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_input.h"

class FeedbackForm : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "FeedbackForm";
    static constexpr const char* kFeedbackPath = "/player/feedback";
    static constexpr int MAX_EMAIL_LENGTH = 320;
    static constexpr int MAX_MESSAGE_LENGTH = 300;
    static constexpr const char* kSendButton = "btnFeedbackSend";
    static constexpr const char* kCloseButton = "btnFeedbackClose";

    engine::Ref<ui::TextInput> emailTextInput;
    engine::Ref<ui::TextInput> messageTextInput;

    static FeedbackForm* Instance();

    void Show();
    void Close();
    // Checks the texts and posts them; a press while a post is under way is ignored.
    void Report();
    bool IsBusy() const { return m_isBusy; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnButton(const std::string& name);

    bool m_isBusy = false;
};
