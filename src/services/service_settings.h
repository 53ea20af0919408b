// `ServiceSettings`: named text settings per outside service (the play-games event ids, the
// video-ads game id and reward zone key, application ids), configured on the start-up template;
// the values are the title's configuration. One per run: the first becomes `Services()` and is
// kept across scenes, a later one removes its object. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "src/core/enum_names.h"

namespace ServiceSettingsKeys {
enum class Service : std::int32_t { VideoAds = 0, PlayService = 1, Steam = 2 };
KR_ENUM_NAMES(Service, VideoAds, PlayService, Steam)
enum class Field : std::int32_t {
    GameID = 0,
    RewardedZoneKey = 1,
    GettingGoldEventKey = 2,
    GettingSilverEventKey = 3,
    SpendingGoldEventKey = 4,
    SpendingSilverEventKey = 5,
    AppId = 6,
};
KR_ENUM_NAMES(Field, GameID, RewardedZoneKey, GettingGoldEventKey, GettingSilverEventKey, SpendingGoldEventKey,
              SpendingSilverEventKey, AppId)
}  // namespace ServiceSettingsKeys

class ServiceSettings : public engine::Behaviour {
public:
    struct Field {
        ServiceSettingsKeys::Field name = ServiceSettingsKeys::Field::GameID;
        std::string value;
    };
    struct Service {
        ServiceSettingsKeys::Service name = ServiceSettingsKeys::Service::VideoAds;
        std::vector<Field> fields;

        // The first field of that name; missing, one error and the empty text.
        const std::string& operator[](ServiceSettingsKeys::Field field) const;
        // Stores into the first field of that name; a missing one is an error line and nothing changes.
        void Set(ServiceSettingsKeys::Field field, std::string value);
    };

    std::vector<Service> services;

    static ServiceSettings* Services() { return s_instance; }
    // The first service of that name; missing, one error and null.
    Service* operator[](ServiceSettingsKeys::Service service);

    void Awake() override;
    void OnDestroy() override;

private:
    inline static ServiceSettings* s_instance = nullptr;
};
