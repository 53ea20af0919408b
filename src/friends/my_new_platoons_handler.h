// `MyNewPlatoonsHandler`: whether a friend has opened a platoon (one among the player's own
// platoons) since the friends chat was last viewed. The pairs seen then (creator's id to platoon
// id) are kept in the stored preference "LastPlatoonIds"; each chat answer's friends room rebuilds
// the current pairs and the flag. One per hangar context; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/di/injectable.h"
#include "src/core/i_logger.h"

class PlatoonsController;

namespace KR::Models {
class Room;
}

class MyNewPlatoonsHandler : public di::Injectable {
public:
    static constexpr const char* LAST_PLATOON_IDS_PREFS_KEY = "LastPlatoonIds";
    static constexpr const char* kLogChannel = "platoons";

    // Reads the stored pairs; a stored text that is no JSON object leaves none.
    MyNewPlatoonsHandler();

    bool IsNewPlatoon() const { return isNewPlatoon; }
    void SetIsNewPlatoon(bool value);
    const std::map<std::int32_t, std::int32_t>& NewPlatoonIds() const { return newPlatoonIds; }
    const std::map<std::int32_t, std::int32_t>& LastPlatoonIds() const { return lastPlatoonIds; }

    void CheckNewPlatoons(const KR::Models::Room* friendsRoom);
    void MarkPlatoonsAsViewed();
    void SaveLastPlatoonIds();
    // For a container-less owner.
    void SetPlatoonsController(PlatoonsController* controller) { platoonsController = controller; }

    void Inject(di::Injector& injector) override;

private:
    template <class... Args>
    void Verbose(std::string_view format, const Args&... args) const {
        if (logger) logger->Verbose(format, args...);
    }

    std::map<std::int32_t, std::int32_t> newPlatoonIds;
    std::map<std::int32_t, std::int32_t> lastPlatoonIds;
    PlatoonsController* platoonsController = nullptr;
    std::shared_ptr<KR::ILogger> logger;
    bool isNewPlatoon = false;
};
