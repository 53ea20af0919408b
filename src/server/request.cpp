/*
 * Builds, signs and sends one form POST and hands its answer to a callback. Call drives it:
 * CreateRequest completes the form, hashes it into the signature header and makes the web request,
 * then the routine waits and GetResponse analyses the answer. The header map links the two halves,
 * because the signature left there at sending is read again to check the answer's own signature.
 * The caller's fields must therefore be in the form before Call starts.
 */
#include "src/server/request.h"

#include "platform/di/injector.h"
#include "platform/engine/time.h"
#include "src/core/i_logger.h"
#include "src/core/log_mask.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/client_services.h"
#include "src/server/manager.h"

namespace Http {

namespace {

// A name set again keeps its first place and takes the later value.
void Put(std::vector<web::WWWForm::Field>& fields, std::string name, std::string value) {
    for (auto& field : fields) {
        if (field.first == name) {
            field.second = std::move(value);
            return;
        }
    }
    fields.emplace_back(std::move(name), std::move(value));
}

// The store the build is published in.
std::string Market() {
    if (GameData::IsGame(Game::AmazonBuild)) return "amazon";
    if (GameData::IsGame(Game::XiaomiBuild)) return "xiaomi";
    return "google";
}

}  // namespace

Request::Request(std::string url) : m_url(std::move(url)) {}

void Request::Inject(di::Injector& injector) {
    m_responsesFactory = injector.Resolve<Response::Factory>();
    m_logger = injector.TryResolve<KR::ILogger>(kLogChannel);
}

void Request::AppendCommonFields() {
    // Gathered apart from the form so that Put settles repeated names first. A login parameter
    // named "device" would replace the value set above it, while one named "market" would itself
    // be replaced by the later Put.
    std::vector<web::WWWForm::Field> common;
    common.reserve(12);
    Put(common, "application", GameData::GetBundleId());
    Put(common, "version", GameData::GetBundleVersion());
    Put(common, "device", ProfileInfo::AppGuid());
    // Amazon builds have no play-games service.
    if (!GameData::IsGame(Game::AmazonBuild)) {
        if (std::optional<std::string> id = UpwardLink<PlayGamesSignIn>::Get().UserId()) Put(common, "googlePlus", std::move(*id));
    }
    for (auto& [name, value] : UpwardLink<SocialLogin>::Get().AuthParams()) {
        Put(common, std::move(name), std::move(value));
    }
    Put(common, "platform", "android");
    Put(common, "market", Market());
    // Before a login there is no token, and the field is left out rather than sent empty.
    if (!Manager::SessionToken().empty()) Put(common, "token", Manager::SessionToken());
    Put(common, "requestNum", std::to_string(Manager::NextRequestNum()));
    for (auto& [name, value] : common) m_form.AddField(std::move(name), std::move(value));
}

std::shared_ptr<web::WebRequest> Request::CreateRequest() {
    // Has to come before the hash, which must cover the common fields as well. It also uses up a
    // request number, so a second call would add the fields again under a new number.
    AppendCommonFields();
    const GameData* data = GameData::instance();
    if (data == nullptr || !data->AuthenticationKey) {
        if (m_logger) m_logger->Warning("GameData.instance.AuthenticationKey == null");
    }
    const std::string key = data != nullptr && data->AuthenticationKey ? *data->AuthenticationKey : std::string();
    m_headers[Manager::signatureHeader] = computeRequestHash(key, m_form);
    if (m_logger && m_logger->IsLogEnabled()) m_logger->Log("Request " + m_url + ":\n" + LogMask::FormLines(m_form));
    if (m_logger && m_logger->IsVerboseEnabled()) m_logger->Verbose(m_url + " " + LogMask::FormBody(m_form));
    m_request = web::WebRequest::Post(m_url, m_form);
    for (const auto& [name, value] : m_headers) m_request->SetRequestHeader(name, value);
    return m_request;
}

std::string Request::computeRequestHash(std::string_view salt, const web::WWWForm& form) {
    // The salt is followed directly by the form data with no separator: salt "k" and data "a=1"
    // hash as "ka=1".
    std::string text(salt);
    form.AppendData(text);
    return Manager::computeHash(text);
}

Response& Request::GetResponse() {
    // Kept after the first call, since making a response also applies its effects, and those must
    // not run twice.
    if (!m_response) {
        m_response = m_responsesFactory ? m_responsesFactory->Create(*this) : std::make_shared<Response>(*this);
    }
    return *m_response;
}

engine::Routine Request::Call(Callback success, Callback fail) {
    m_requestStart = engine::Time::realtimeSinceStartup();
    const std::shared_ptr<web::WebRequest> web = CreateRequest();
    web->Send();
    co_yield web;
    m_requestStop = engine::Time::realtimeSinceStartup();
    if (m_logger) m_logger->Log("Waiting for {0} done in {1} s", m_url, m_requestStop - m_requestStart);
    // Tested before GetResponse, because merely making the response would already change the
    // profile.
    if (m_abandoned) {
        if (m_logger) m_logger->Warning("Answer of " + m_url + " came after its caller moved on; ignored");
        co_return;
    }
    Response& response = GetResponse();
    if (response.HaveErrors()) {
        if (fail) {
            fail(response);
            co_return;
        }
        if (m_logger) {
            m_logger->Error("Request for " + m_url + " failed! Error: " + response.error());
            m_logger->Warning("No callback called for " + m_url);
        }
        co_return;
    }
    if (success) {
        success(response);
        co_return;
    }
    if (m_logger) m_logger->Warning("No callback called for " + m_url);
}

}  // namespace Http
