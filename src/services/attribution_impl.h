// `AttributionImpl`: the install-attribution service's connection. It sits on the object the
// loading scene makes for the service's callbacks and is kept across scenes; the first one
// registers itself and a later one removes only itself. `TrackRichEvent` hands a milestone to the
// service, or logs an error and drops it while none is registered. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/sdk/attribution.h"

class AttributionImpl : public engine::Behaviour {
public:
    // The key the service issues for the title, and the store's application id; title configuration.
    std::string developerKey;
    std::string appId;

    static AttributionImpl* Instance() { return s_instance; }
    static void TrackRichEvent(std::string_view name, const sdk::Attribution::Values& values);

    void Awake() override;
    void OnDestroy() override;

private:
    inline static AttributionImpl* s_instance = nullptr;
};
