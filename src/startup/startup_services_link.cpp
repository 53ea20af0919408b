/*
 * Gives the start-up its services by forwarding to `Localizer`, the HTTP manager, the splash
 * screen and the message box. `PostOptionsLoad` returns an `OptionsCall` at once; `Fill` completes
 * it when the response arrives, and `done` tells the two states apart. The message methods also
 * work without a message box, by quitting or by answering no.
 */
#include "src/startup/startup_services_link.h"

#include <memory>
#include <stdexcept>

#include "platform/web/web_request.h"
#include "platform/engine/debug.h"
#include "src/data/game_data.h"
#include "src/gui/pages/message_box.h"
#include "src/server/manager.h"
#include "src/server/response.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/server_chooser.h"

namespace {

void Fill(StartupServices::OptionsCall& call, Http::Response& response, const std::weak_ptr<Http::Request>& request) {
    call.done = true;
    const std::shared_ptr<Http::Request> sent = request.lock();
    const web::WebRequest* web = sent ? sent->Result().get() : nullptr;
    // A request that is already gone, or has no web result, counts as a transport failure; the
    // response's own fields are copied in either case.
    call.transportFailed = web == nullptr || web->isNetworkError();
    call.error = response.error();
    call.httpStatus = response.HttpStatusCode();
    call.serverErrorCode = response.ServerErrorCode();
    call.haveErrors = response.HaveErrors();
    if (const Json* data = response.Data()) call.data = *data;
    call.text = response.text();
}

}  // namespace

bool StartupServicesLink::LocalizationLoaded() const { return Localizer::Loaded(); }

std::optional<engine::Task<>> StartupServicesLink::LoadServerLocalization() {
    return Localizer::LoadServerLocalization();
}

std::shared_ptr<StartupServices::OptionsCall> StartupServicesLink::PostOptionsLoad(const std::string& systemInfo) {
    Http::Manager* manager = Http::Manager::Instance();
    // Without a manager no call can be returned, so the caller has to expect this exception.
    if (manager == nullptr) throw std::runtime_error("no game-server client");
    const std::shared_ptr<Http::Request> request = manager->CreateRequest("/options/load");
    request->Form().AddField("SystemInfo", systemInfo);
    auto call = std::make_shared<StartupServices::OptionsCall>();
    // Held weakly by the callback and by `abandon`, so neither prolongs the request's life.
    // Abandoning after the request is gone does nothing.
    const std::weak_ptr<Http::Request> weak = request;
    const auto finished = [call, weak](Http::Response& response) { Fill(*call, response, weak); };
    call->abandon = [weak] {
        if (const std::shared_ptr<Http::Request> sent = weak.lock()) sent->Abandon();
    };
    // One handler serves both callbacks, so the outcome has to be read from the call's fields.
    Http::Manager::StartAsyncRequest(request, finished, finished);
    return call;
}

void StartupServicesLink::SetSessionToken(std::string token) { Http::Manager::SetSessionToken(std::move(token)); }

void StartupServicesLink::ReportException(std::string_view action, const std::exception& error) {
    if (Http::Manager* manager = Http::Manager::Instance()) manager->ReportException(action, error);
}

void StartupServicesLink::ShowCritical(std::string_view text) {
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    // Drops the stored region, so the next start is not led straight back to the same server when
    // several are available.
    Kroval::Loading::ServerChooser::ClearChoose();
    if (MessageBox::Instance() == nullptr) {
        // Nobody can close a box that is not there: the game ends at once.
        engine::Debug::LogError(text);
        GameData::QuitGame();
        return;
    }
    MessageBox::Show(MessageBox::Type::Critical, std::string(text));
}

void StartupServicesLink::AskQuestion(std::string_view text, std::function<void(bool yes)> answer) {
    if (MessageBox::Instance() == nullptr) {
        engine::Debug::LogError(std::string("No message box for the question: ") + std::string(text));
        // The answer arrives before this method returns here, so the callback must be ready to run
        // at once.
        answer(false);
        return;
    }
    // Anything but `Yes` is passed on as false.
    MessageBox::Show(MessageBox::Type::Question, std::string(text),
                     [answer = std::move(answer)](MessageBox::Answer given) { answer(given == MessageBox::Answer::Yes); });
}
