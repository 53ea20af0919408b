// `AttributionDispatcher`: turns game events of the event bus into the install-attribution
// service's milestones: finished tutorials and lessons, levels, vehicle, camouflage and sticker
// purchases, and the ways a battle ends. Its subscriptions live from its creation to its
// destruction. A payload of another kind than its event's is logged once and sends nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;

// The milestones' names, and the prefixes of those that only listed ids earn.
namespace AttributionInAppEventType {
inline constexpr std::string_view VEHICLE_BOUGHT = "vehicle_bought";
inline constexpr std::string_view LEFT_BATTLE_MANUALLY = "left_battle_manually";
inline constexpr std::string_view BATTLE_END = "battle_end";
inline constexpr std::string_view NET_DISCONNECT = "net_disconnect";
inline constexpr std::string_view BOUGHT_VEHICLE_ID = "bought_vehicle_id_";
inline constexpr std::string_view BOUGHT_CAMOUFLAGE_ID = "bought_camouflage_id_";
inline constexpr std::string_view BOUGHT_STICKER_ID = "bought_sticker_id_";
inline constexpr std::string_view LEVEL_UP = "level_up_";
}  // namespace AttributionInAppEventType

namespace AttributionInAppEventParameterName {
inline constexpr std::string_view VEHICLE_ID = "vehicle_id";
inline constexpr std::string_view CAUSE = "cause";
}  // namespace AttributionInAppEventParameterName

class AttributionDispatcher : public engine::Behaviour {
public:
    // Sends prefix + id with no values when the id is listed under the prefix.
    static void TrackRichEventWithID(std::string_view prefix, std::int32_t id);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(EventId id, EventInfo* info);
};
