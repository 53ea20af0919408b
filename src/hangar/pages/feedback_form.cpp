/*
 * Turns a press of the send button into an asynchronous request carrying two form fields. Start
 * subscribes to the page's buttons by name and OnDestroy removes the same pairs; OnButton passes a
 * press on to Report or Close. Report raises the busy flag before sending, and both answer
 * callbacks must lower it again, or the form could not send a second time.
 */
#include "src/hangar/pages/feedback_form.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/server/manager.h"
#include "src/startup/localizer.h"

KR_COMPONENT(FeedbackForm, KR_FIELD(emailTextInput), KR_FIELD(messageTextInput));

namespace {

FeedbackForm* g_feedbackForm = nullptr;

std::string TextOf(const engine::Ref<ui::TextInput>& input) { return input ? input->Text() : std::string(); }

}  // namespace

FeedbackForm* FeedbackForm::Instance() { return g_feedbackForm; }

void FeedbackForm::Awake() { g_feedbackForm = this; }

void FeedbackForm::Start() {
    // The inputs cut what is typed to whole characters.
    if (ui::TextInput* email = emailTextInput.Get()) email->maxCharacterLength = MAX_EMAIL_LENGTH;
    if (ui::TextInput* message = messageTextInput.Get()) message->maxCharacterLength = MAX_MESSAGE_LENGTH;
    for (const char* button : {kSendButton, kCloseButton})
        GUIController::ListenButtonClick(button, {this, &FeedbackForm::OnButton});
}

void FeedbackForm::OnDestroy() {
    for (const char* button : {kSendButton, kCloseButton})
        GUIController::RemoveButtonClickListener(button, {this, &FeedbackForm::OnButton});
    // Cleared only if it still points here: a newer page may have put itself there in its Awake.
    if (g_feedbackForm == this) g_feedbackForm = nullptr;
}

void FeedbackForm::OnButton(const std::string& name) {
    if (name == kSendButton) Report();
    if (name == kCloseButton) Close();
}

void FeedbackForm::Show() { GUIPager::SetActivePage(kPageName, true); }

void FeedbackForm::Close() { GUIPager::Back(); }

void FeedbackForm::Report() {
    const std::string message = TextOf(messageTextInput);
    const std::string email = TextOf(emailTextInput);
    // With both texts wrong, only the message error is shown.
    if (message.empty()) {
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("FeedbackMessageValidationError"));
        return;
    }
    if (email.find('@') == std::string::npos) {
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("EmailValidationError"));
        return;
    }
    Http::Manager* manager = Http::Manager::Instance();
    // Tested after the texts, so a press during a post can still bring up an error box. Without a
    // manager the flag stays down and a later press can try again.
    if (m_isBusy || manager == nullptr) return;
    m_isBusy = true;
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kFeedbackPath);
    request->Form().AddField("message", message);
    request->Form().AddField("email", email);
    // The answer can arrive after the page is gone, so the callbacks test this reference first.
    engine::Ref<FeedbackForm> self(this);
    Http::Manager::StartAsyncRequest(
        std::move(request),
        [self](Http::Response&) {
            if (self) self->m_isBusy = false;
            engine::Debug::Log("Feedback successfully submitted to the server.");
        },
        [self](Http::Response& response) {
            if (self) self->m_isBusy = false;
            engine::Debug::LogWarning("Feedback's submission request failed with error: " + response.error());
        });
}
