// `KrovalAppsFlyerTrackerCallbacks`: takes the install data of the attribution service and hands it
// to the game server once per device, at the first hangar event after it arrived; a failed send is
// tried again at the next one. A component of the object the service calls back on, made by the
// loading scene and kept for the run; main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;

class KrovalAppsFlyerTrackerCallbacks : public engine::Behaviour {
public:
    static constexpr const char* kSentKey = "AF_CONVERSION_SENT";
    static constexpr const char* kConversionPath = "/appsflyer/conversion";

    // The install data held for every instance; none until the service delivered it.
    static const std::optional<std::string>& ConversionData();
    static void didReceiveConversionData(const std::string& data);
    // Tests start each run without data.
    static void ForgetConversionData();

    // Handler of `AfterHangarInit` and `ProfileInfoLoadedFromServer`.
    void ProfileLoaded(EventId id, EventInfo* info);
    void Unsubscribe();

    void Awake() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    bool m_networkTransferInProgress = false;
};
