// The game server's text overrides: the content folder's file of the stamp the served options name,
// per language, and a plain 404 for any other stamp or language.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/web/web_request.h"
#include "platform/web/web_service.h"
#include "tests/devserver/route_server.h"

namespace {

using devserver_test::RouteServer;

// Fetches over real HTTP from the server that the base class supplies, and compares what comes
// back with the files in the source tree.
class TranslationRoutesTest : public RouteServer {
protected:
    struct Answer {
        long status = 0;
        std::string body;
    };
    // Sends the request and pumps the web service until it finishes or ten seconds pass. A timeout
    // is only recorded as a failure, so the caller still gets whatever status and text the request
    // holds by then.
    Answer Get(const std::string& path) {
        auto request = web::WebRequest::Get(server->url() + path);
        request->Send();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->isDone() && std::chrono::steady_clock::now() < end) web::WebService::Poll(5);
        EXPECT_TRUE(request->isDone()) << path;
        return {request->responseCode(), request->text()};
    }
    // Reads the expected text straight from the source tree. A file that can't be opened gives an
    // empty string, which the throwing parse in the caller then rejects.
    static std::string ContentFile(const std::string& name) {
        std::ifstream in(std::string(KR_SOURCE_DIR) + "/content/translations/20240315-1/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(TranslationRoutesTest, TheServedStampsLanguagesAnswerTheirFileAndAnythingElseIsNotFound) {
    for (const char* code : {"en", "ru"}) {
        const Answer answer = Get(std::string("/translations/20240315-1/client.") + code + ".json");
        EXPECT_EQ(answer.status, 200) << code;
        // With exceptions turned off, a malformed body parses to a discarded value, so the object
        // check below fails and prints the body.
        const auto texts = nlohmann::json::parse(answer.body, nullptr, false);
        ASSERT_TRUE(texts.is_object()) << answer.body;
        EXPECT_EQ(texts, nlohmann::json::parse(ContentFile(std::string("client.") + code + ".json"))) << code;
    }
    // Each path breaks one part of a served address: the stamp, the language, its letter case, the
    // extension, or the stamp folder left out.
    for (const char* path : {"/translations/20230101-1/client.en.json", "/translations/20240315-1/client.de.json",
                             "/translations/20240315-1/client.EN.json", "/translations/20240315-1/client.en.txt",
                             "/translations/client.en.json"}) {
        const Answer answer = Get(path);
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_EQ(answer.body.find('{'), std::string::npos) << path << ": " << answer.body;
    }
}

TEST_F(TranslationRoutesTest, TheStampIsTheServedOptionsOne) {
    // The stamp's files are still in the content folder here, so the first 404 can come only from
    // the changed option.
    Start([](devserver::Options& options) { options.optionsPatch = {{"ClientLocalization", {{"current", "other"}}}}; });
    EXPECT_EQ(Get("/translations/20240315-1/client.en.json").status, 404) << "the options no longer name it";
    EXPECT_EQ(Get("/translations/other/client.en.json").status, 404) << "named, but no texts are kept for it";
    Start([](devserver::Options& options) { options.optionsPatch = {{"ClientLocalization", {{"current", ""}}}}; });
    EXPECT_EQ(Get("/translations//client.en.json").status, 404);
}

}  // namespace
