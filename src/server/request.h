// One call to the game server: a signed POST of a URL-encoded form to a path of the chosen server.
// The caller fills the form; at send time the request appends the common fields, signs the exact
// body into "X-SIGNATURE", sends it, and its routine `Call` runs exactly one of two callbacks after
// the answer was analysed. Used once. Held through shared_ptr by its caller and its routine;
// main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/factory.h"
#include "platform/di/injectable.h"
#include "platform/engine/routine.h"
#include "platform/web/web_request.h"
#include "platform/web/www_form.h"
#include "src/server/response.h"

namespace KR {
class ILogger;
}  // namespace KR

namespace Http {

class Request : public di::Injectable {
public:
    using Callback = std::function<void(Response&)>;

    class Factory : public di::Factory<Request, std::string> {
    public:
        using di::Factory<Request, std::string>::Factory;
    };

    // The log channel of the game-server client.
    static constexpr std::string_view kLogChannel = "http";

    explicit Request(std::string url);
    void Inject(di::Injector& injector) override;

    const std::string& Url() const { return m_url; }
    web::WWWForm& Form() { return m_form; }
    const web::WWWForm& Form() const { return m_form; }
    std::map<std::string, std::string>& Headers() { return m_headers; }
    const std::map<std::string, std::string>& Headers() const { return m_headers; }
    // The web request, null before CreateRequest.
    const std::shared_ptr<web::WebRequest>& Result() const { return m_request; }
    // The "http" log channel every line about this call goes to; none outside a container, and
    // then nothing about the call is written.
    const std::shared_ptr<KR::ILogger>& Logger() const { return m_logger; }

    // Appends the common fields, signs, logs and makes the POST (not yet sent). Once per request.
    std::shared_ptr<web::WebRequest> CreateRequest();
    static std::string computeRequestHash(std::string_view salt, const web::WWWForm& form);
    // The analysed answer, made on the first call; only once the web request is done.
    Response& GetResponse();

    // Sends the request, waits for the answer and runs one of the callbacks (either may be empty).
    engine::Routine Call(Callback success, Callback fail);
    // The caller has moved on (to a new request): an answer that still arrives is not analysed, so
    // it changes nothing (no device id, no profile changes) and runs no callback.
    void Abandon() { m_abandoned = true; }

private:
    void AppendCommonFields();

    std::string m_url;
    web::WWWForm m_form;
    std::map<std::string, std::string> m_headers;
    std::shared_ptr<web::WebRequest> m_request;
    std::shared_ptr<Response> m_response;
    bool m_abandoned = false;
    float m_requestStart = 0.0f;
    float m_requestStop = 0.0f;
    std::shared_ptr<Response::Factory> m_responsesFactory;
    std::shared_ptr<KR::ILogger> m_logger;
};

}  // namespace Http
