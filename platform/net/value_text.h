// The readable text of travelling values, for logs: a table as "{key=value, ...}" in its order,
// arrays as "[a, b]", texts quoted, a custom value by its code, and a listed room with its state,
// places and lobby properties. Pure functions; any thread.
#pragma once

#include <string>

#include "platform/net/room_options.h"
#include "platform/net/value.h"

namespace net {

std::string ToText(const Value& value);
std::string ToText(const Hashtable& table);
// "Room: 'name' visible,open 2/10 players. customProps: {mp=801, ...}".
std::string ToText(const RoomInfo& room);

}  // namespace net
