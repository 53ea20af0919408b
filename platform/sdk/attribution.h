// `sdk::Attribution`: the install-attribution service as the client uses it: set-up with the
// title's developer key and the name of the object that receives its callbacks, the store's
// application id, a debug switch and rich events (a name with text values). This build has no such
// service: the production form drops everything and never delivers install data. A test installs
// `FakeAttribution` through `SetCurrent`. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

class Attribution {
public:
    using Values = std::map<std::string, std::string>;

    // The service's own names of a finished tutorial and a reached level, with their values.
    static constexpr std::string_view kTutorialCompletion = "tutorial_completion";
    static constexpr std::string_view kContentId = "content_id";
    static constexpr std::string_view kLevelAchieved = "level_achieved";
    static constexpr std::string_view kLevel = "level";
    static constexpr std::string_view kScore = "score";

    virtual ~Attribution() = default;

    virtual void SetDebug(bool on) { (void)on; }
    virtual void Init(std::string_view developerKey, std::string_view callbackObjectName) {
        (void)developerKey;
        (void)callbackObjectName;
    }
    virtual void SetAppId(std::string_view appId) { (void)appId; }
    virtual void TrackRichEvent(std::string_view name, const Values& values) {
        (void)name;
        (void)values;
    }

    // The installed service, the unavailable one by default; null restores it.
    static Attribution& Current();
    static void SetCurrent(Attribution* service);

    // The one receiver of the install data (its text as the service has it); null removes it.
    using ConversionDataReceiver = std::function<void(const std::string&)>;
    static void SetConversionDataReceiver(ConversionDataReceiver receiver);

protected:
    // How the service hands its install data over, on the main thread.
    static void DeliverConversionData(const std::string& data);
};

class FakeAttribution : public Attribution {
public:
    bool debug = false;
    std::string developerKey;
    std::string callbackObjectName;
    std::string appId;
    std::vector<std::pair<std::string, Values>> events;

    void SetDebug(bool on) override { debug = on; }
    void Init(std::string_view key, std::string_view objectName) override {
        developerKey = key;
        callbackObjectName = objectName;
    }
    void SetAppId(std::string_view id) override { appId = id; }
    void TrackRichEvent(std::string_view name, const Values& values) override { events.emplace_back(name, values); }
    // As the service would when it learns how the app was installed.
    void ReceiveConversionData(const std::string& data) { DeliverConversionData(data); }
};

}  // namespace sdk
