// Where the options reader hands the sections that later subsystems own (matchmaking, leagues,
// platoons, advertising, daily bonus, wheel of fortune, cross-promotion, the interface pager, the
// map table and the networking settings): each owner installs its receiver when its library is
// part of the program, so the game data never includes the layers above it. A receiver that is
// not installed takes nothing (the map check then counts every id as a map). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/json_fwd.h"
#include "src/core/enum_names.h"

class DailyBonusInfo;
class RoulettItemInfo;
class GameOffer;

// The connection protocols and cloud regions the networking settings accept, by exact name.
enum class ConnectionProtocol : std::uint8_t { Udp, Tcp, WebSocket, WebSocketSecure };
KR_ENUM_NAMES(ConnectionProtocol, Udp, Tcp, WebSocket, WebSocketSecure)
enum class CloudRegion : std::uint8_t { eu, us, asia, jp, au, usw, sa, cae, kr, in, ru, rue, none };
KR_ENUM_NAMES(CloudRegion, eu, us, asia, jp, au, usw, sa, cae, kr, in, ru, rue, none)

struct OptionsReceivers {
    // `MatchMaker.SetMatchmakerRules`: the "rules" array, or null when it is no array.
    std::function<void(const Json* rules)> matchmakerRules;
    // `MatchMaker.SetSpecialCountries`: the lower-cased set that replaces the old one.
    std::function<void(std::set<std::string> countries)> specialCountries;
    // `ThirdPartyAdsManager.SetupService`.
    std::function<void(std::string_view name, const Json& settings)> adsService;
    // `Leagues.Load` and `PlatoonSettings.Load`, each with its section (an empty object when absent).
    std::function<void(const Json& section)> leagues;
    std::function<void(const Json& section)> platoons;
    // The record constructors of the offer pages; each gets one element (an object).
    std::function<std::shared_ptr<DailyBonusInfo>(const Json& element)> dailyBonus;
    std::function<std::shared_ptr<RoulettItemInfo>(const Json& element)> roulettItem;
    // `GameOffer.fromDictionary`: the game id and its object, or null when the value is none.
    std::function<std::shared_ptr<GameOffer>(const std::string& id, const Json* offer)> gameOffer;
    // Adds a page to the pager's pages that cannot be opened.
    std::function<void(std::string_view pageName)> disableDynamicPage;
    // Whether the number names a map of the battle's map table.
    std::function<bool(std::int32_t mapId)> isMapId;
    // The networking package's protocol, preferred region and background timeout (seconds).
    std::function<void(ConnectionProtocol protocol)> netProtocol;
    std::function<void(CloudRegion region)> netRegion;
    std::function<void(float seconds)> netBackgroundTimeout;

    // The receivers of the program; owners install theirs from a static initialiser.
    static OptionsReceivers& Installed();
};
