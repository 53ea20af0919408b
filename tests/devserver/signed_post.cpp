/*
 * Signs form posts, sends them and turns their answers into JSON. The signature is the SHA-512 of
 * the key followed by the body, and travels in a header. Sending only starts a request; the
 * functions that return an answer then poll the web service until it is done or the time is up.
 */
#include "tests/devserver/signed_post.h"

#include "platform/engine/sha512.h"
#include "platform/web/web_service.h"
#include "platform/web/www_form.h"
#include "tools/devserver/dev_server.h"

namespace devserver_test {

std::shared_ptr<web::WebRequest> SendSigned(const std::string& url, const std::string& key, const Fields& fields) {
    web::WWWForm form;
    for (const auto& [name, value] : fields)
        form.AddField(name, value);
    auto request = web::WebRequest::Post(url, form);
    // The hash covers the encoded form, so every field has to be in it by now.
    request->SetRequestHeader("X-SIGNATURE", engine::Sha512Hex(key + form.Data()));
    request->Send();
    return request;
}

namespace {

// The request moves on only while this thread polls, so a plain sleep would not do.
bool Wait(const web::WebRequest& request) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < end)
        web::WebService::Poll(5);
    return request.isDone();
}

}  // namespace

RawAnswer PostSignedBody(const std::string& url, const std::string& key, const std::string& body, const std::string& contentType) {
    auto request = web::WebRequest::Post(url, body, contentType);
    request->SetRequestHeader("X-SIGNATURE", engine::Sha512Hex(key + body));
    request->Send();
    // Status 0 marks a post that got no answer in time.
    if (!Wait(*request)) return {0, nlohmann::ordered_json::value_t::discarded};
    // Text that is not JSON gives a discarded value instead of an exception.
    return {request->responseCode(), nlohmann::ordered_json::parse(request->text(), nullptr, false)};
}

nlohmann::ordered_json PostSigned(const std::string& url, const std::string& key, const Fields& fields) {
    const auto request = SendSigned(url, key, fields);
    if (!Wait(*request) || !request->error().empty())
        return nlohmann::ordered_json::value_t::discarded;
    return nlohmann::ordered_json::parse(request->text(), nullptr, false);
}

nlohmann::ordered_json PostSignedAsPlayer(devserver::DevServer& server, const std::string& path, const std::string& key,
                                          const Fields& fields) {
    // An empty device is left unregistered and posted as it is.
    for (const auto& [name, value] : fields) {
        if (name == "device" && !value.empty()) server.PlayerOf(value);
    }
    return PostSigned(server.url() + path, key, fields);
}

}  // namespace devserver_test
