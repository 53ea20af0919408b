// `ThirdPartyAdsService`: one advertising service as the ads manager sees it: the options key its
// settings come under, and the set-up from that object. The services are made by their SDK
// wrappers and shared with the manager's list; main thread only.
#pragma once

#include <string_view>

#include "platform/engine/json_fwd.h"

class ThirdPartyAdsService {
public:
    virtual ~ThirdPartyAdsService() = default;

    // The name of this service's section under "AdsServices" ("EngineAds", "PartnerAds").
    virtual std::string_view ParsingKey() const = 0;
    // Reads its settings from that section's value.
    virtual void Setup(const Json& settings) = 0;
};
