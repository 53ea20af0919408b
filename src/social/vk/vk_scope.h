// `Vkontakte::Scope`: the VK permission names a login may ask for.
#pragma once

namespace Vkontakte::Scope {

// Plain string constants, `inline` so that every file including them shares one definition. Each
// value is its constant's name in lower case: `NOHTTPS` is "nohttps". They are words, not bit
// flags, so several permissions have to be gathered as strings and cannot be combined with a
// bitwise operator.
inline constexpr const char* NOTIFY = "notify";
inline constexpr const char* FRIENDS = "friends";
inline constexpr const char* PHOTOS = "photos";
inline constexpr const char* AUDIO = "audio";
inline constexpr const char* VIDEO = "video";
inline constexpr const char* DOCS = "docs";
inline constexpr const char* NOTES = "notes";
inline constexpr const char* PAGES = "pages";
inline constexpr const char* STATUS = "status";
inline constexpr const char* WALL = "wall";
inline constexpr const char* GROUPS = "groups";
inline constexpr const char* MESSAGES = "messages";
inline constexpr const char* NOTIFICATIONS = "notifications";
inline constexpr const char* STATS = "stats";
inline constexpr const char* ADS = "ads";
inline constexpr const char* OFFLINE = "offline";
inline constexpr const char* NOHTTPS = "nohttps";
inline constexpr const char* DIRECT = "direct";

}  // namespace Vkontakte::Scope
