// `sdk::WebPage`: the page that hosts the browser build, as the client's social services talk to
// it: the network it belongs to, its address with the launch query, calls of its script functions
// by name with JSON arguments, and its console. The phone platform has no page: the production
// form names no network, has an empty address and drops every call. A test installs `FakeWebPage`.
#pragma once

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

    int platform = 0;
    std::string address;
    std::vector<std::pair<std::string, std::string>> calls;
    std::vector<std::string> console;
};

}  // namespace sdk
