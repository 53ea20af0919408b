// `PlatoonsController`: the player's own platoons (from the profile's "Platoons") and the open
// platoon list ("/platoons/get/list"), each committed only when it changed (any order, the
// creation time ignored) and announced by its event; it creates platoons
// ("/platoons/add/platoon"). While the page "MapSelection" or "Chat" is open it polls the open
// list every 10 s: one poll, which a switch between the two restarts and leaving both stops (and
// disconnects from the rooms the tiles counted). Made for the run by the project context; the
// last lists stay across scenes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "src/core/event_id.h"
#include "src/core/i_logger.h"
#include "src/friends/platoon.h"

class EventInfo;

class PlatoonsController : public engine::Behaviour, public di::Injectable {
public:
    using List = std::optional<std::vector<Platoon>>;
    using Action = std::function<void()>;

    static constexpr float PLATOONS_GETTING_INTERVAL = 10.0f;
    static constexpr const char* kLogChannel = "platoons";

    static PlatoonsController* Instance() { return s_instance; }

    const List& MyPlatoons() const { return myPlatoons; }
    const List& Platoons() const { return platoons; }
    engine::Event<> myPlatoonsDataChanged;
    engine::Event<> platoonsDataChanged;

    void GetPlatoonsList();
    void CreatePlatoon(std::int32_t mapId, Action success, Action fail);
    // Whether the open list is being polled.
    bool IsPolling() const { return m_polling; }

    // The ids of a player's "pl" text; nothing for an empty, unreadable or oversized one.
    static std::optional<std::vector<std::int32_t>> DeserializePlatoonIds(std::string_view text);
    // Nothing for no ids, else a JSON array.
    static std::optional<std::string> SerializePlatoonIds(const std::vector<std::int32_t>* ids);
    // The ids of the own platoons.
    std::vector<std::int32_t> MyPlatoonIds() const;

    // The records the factory accepts among `list`'s objects; nothing when none is.
    List ReadPlatoons(const Json* list) const;
    // Commits the own list as the profile gave it.
    void ReadMyPlatoons();
    // An answer of "/platoons/get/list" (its object, or null for a failed request) to the open list.
    void OnPlatoonsList(const Json* answer, bool ok);

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnProfileLoaded(EventId id, EventInfo* info);
    void OnHangarInit(EventId id, EventInfo* info);
    void OnPageChange(const std::string* previous, const std::string& next);
    void Commit(List next, bool own);
    template <class... Args>
    void Verbose(std::string_view format, const Args&... args) const {
        if (logger) logger->Verbose(format, args...);
    }

    inline static PlatoonsController* s_instance = nullptr;
    inline static List cachedMyPlatoons;
    inline static List cachedPlatoons;
    List myPlatoons;
    List platoons;
    std::shared_ptr<Platoon::Factory> platoonFactory;
    std::shared_ptr<KR::ILogger> logger;
    bool m_polling = false;
};
