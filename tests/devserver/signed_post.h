// Signed form posts to a devserver, as the client signs them, for the tests of this folder. Main
// thread (the web service is polled there).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/web/web_request.h"

namespace devserver {
class DevServer;
}  // namespace devserver

namespace devserver_test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Sends the post; the caller polls the web service until it is done.
std::shared_ptr<web::WebRequest> SendSigned(const std::string& url, const std::string& key, const Fields& fields);

// Sends the post and waits for its answer (up to 10 s): the parsed body, discarded when there is none.
nlohmann::ordered_json PostSigned(const std::string& url, const std::string& key, const Fields& fields);

// The post from the player of the fields' "device", whom the server is made to know first, as a
// store holding that player would: the server refuses a device it did not give out.
nlohmann::ordered_json PostSignedAsPlayer(devserver::DevServer& server, const std::string& path, const std::string& key,
                                          const Fields& fields);

// A body signed as it is, sent as `contentType` (a form the client would never build): its HTTP
// status, and the parsed answer (discarded when none).
struct RawAnswer {
    long status = 0;
    nlohmann::ordered_json body;
};
RawAnswer PostSignedBody(const std::string& url, const std::string& key, const std::string& body,
                         const std::string& contentType = "application/x-www-form-urlencoded");

}  // namespace devserver_test
