// `sdk::WebPage`: the page that hosts the browser build, as the client's social services talk to
// it: the network it belongs to, its address with the launch query, calls of its script functions
// by name with JSON arguments, and its console. The phone platform has no page: the production
// form names no network, has an empty address and drops every call. A test installs `FakeWebPage`.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

class WebPage {
public:
    // The network whose application page hosts the client: the values of `SocialPlatform`, 0 none.
    virtual int Platform() const { return 0; }
    virtual std::string Address() const { return {}; }
    // Calls the page script's `function` with a JSON text; its answer comes later through the
    // client's named entry points.
    virtual void Call(const std::string& function, const std::string& argumentsJson) { (void)function, (void)argumentsJson; }
    virtual void LogToConsole(const std::string& text) { (void)text; }
    // A script-tag request of `url` with the data's JSON text; `onload` gets the answer text.
    virtual void Jsonp(const std::string& url, const std::string& dataJson, const std::string& callbackName,
                       std::function<void(std::string)> onload) {
        (void)url, (void)dataJson, (void)callbackName, (void)onload;
    }
    virtual void HideEngine() {}
    virtual void ShowEngine() {}
    virtual void OpenURL(const std::string& url) { (void)url; }
    virtual void ReloadPage() {}
    // Flushes the page's stored files.
    virtual void SyncFS() {}

    virtual ~WebPage() = default;

    // The installed page, the absent one by default; null restores it.
    static WebPage& Current();
    static void SetCurrent(WebPage* page);
};

// Records the calls and console lines; its network and address are set by the test.
class FakeWebPage : public WebPage {
public:
    int Platform() const override { return platform; }
    std::string Address() const override { return address; }
    void Call(const std::string& function, const std::string& argumentsJson) override {
        calls.emplace_back(function, argumentsJson);
    }
    void LogToConsole(const std::string& text) override { console.push_back(text); }
    void Jsonp(const std::string& url, const std::string& dataJson, const std::string& callbackName,
               std::function<void(std::string)> onload) override {
        jsonpRequests.push_back({url, dataJson, callbackName, std::move(onload)});
    }
    void HideEngine() override { operations.emplace_back("HideEngine"); }
    void ShowEngine() override { operations.emplace_back("ShowEngine"); }
    void OpenURL(const std::string& url) override { operations.push_back("OpenURL " + url); }
    void ReloadPage() override { operations.emplace_back("ReloadPage"); }
    void SyncFS() override { operations.emplace_back("SyncFS"); }

    struct JsonpRequest {
        std::string url, dataJson, callbackName;
        std::function<void(std::string)> onload;
    };

    int platform = 0;
    std::string address;
    std::vector<std::pair<std::string, std::string>> calls;
    std::vector<std::string> console;
    std::vector<JsonpRequest> jsonpRequests;
    // The page operations in the order asked, an address after its name.
    std::vector<std::string> operations;
};

}  // namespace sdk
