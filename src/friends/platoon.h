// `Platoon`: one platoon as the game server lists it (its id, room level, map, creation and
// expiry in Unix seconds, and its creator), and `Platoon::Factory`, which makes one from a parsed
// JSON object or refuses it (no object, no map name, a name that is no map). Two platoons are the
// same when all but the creation time agree. Plain value; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/json.h"
#include "src/social/player.h"

namespace di {
class Context;
}

class Platoon {
public:
    class Factory {
    public:
        explicit Factory(di::Context& context) { (void)context; }
        Factory() = default;
        // The record, or nothing (with one error line) for what the list must not show.
        std::optional<Platoon> Create(const Json& data) const;
    };

    Platoon() = default;
    // Missing or mistyped keys give 0, no map name and a default creator.
    explicit Platoon(const Json& data);

    std::int32_t ID() const { return id; }
    std::int32_t RoomLevel() const { return roomLevel; }
    const std::string& MapName() const { return mapName; }
    std::int64_t CreateTime() const { return createTime; }
    std::int64_t ExpirationTime() const { return expirationTime; }
    const KR::Models::Player& Player() const { return player; }

    bool operator==(const Platoon& other) const;
    // The record as a JSON text, for logs.
    std::string ToString() const;
    Json ToJson() const;

private:
    std::int32_t id = 0;
    std::int32_t roomLevel = 0;
    std::string mapName;
    std::int64_t createTime = 0;
    std::int64_t expirationTime = 0;
    KR::Models::Player player;
};

template <>
struct std::hash<Platoon> {
    std::size_t operator()(const Platoon& platoon) const noexcept;
};
