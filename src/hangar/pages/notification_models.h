// The messages the game server puts under the profile key "Notifications", parsed once into plain
// records: a header, a body, an optional picture address and the buttons with their actions. The
// picture is fetched by `Notification::Download`, a routine the notifications manager runs; only
// the picture fields change after parsing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "platform/engine/routine.h"
#include "src/core/enum_names.h"

namespace engine {
class Texture2D;
}  // namespace engine
namespace web {
class WebRequest;
}  // namespace web

namespace Kroval::Notifications::Models {

enum class Button : std::int32_t { OK = 0, Close = 1, Acquire = 2, Action = 3 };
KR_ENUM_NAMES(Button, OK, Close, Acquire, Action)
enum class Type : std::int32_t { URL = 0, Page = 1 };
KR_ENUM_NAMES(Type, URL, Page)
enum class Page : std::int32_t { Shop = 0, Bank = 1, Map = 2 };
KR_ENUM_NAMES(Page, Shop, Bank, Map)
enum class ShopTab : std::int32_t { Tank = 0, Camouflage = 1, Decal = 2 };
KR_ENUM_NAMES(ShopTab, Tank, Camouflage, Decal)
// The bank page's own tabs.
enum class BankTab : std::int32_t { Gold = 0, Silver = 1, Vip = 2, Kits = 3 };
KR_ENUM_NAMES(BankTab, Gold, Silver, Vip, Kits)

struct ShopTabAction {
    ShopTab tab = ShopTab::Tank;
    // The id of the item to select.
    std::optional<std::string> value;
};

struct BankTabAction {
    BankTab tab = BankTab::Gold;
    std::optional<std::string> value;
};

struct Action {
    Type type = Type::URL;
    std::optional<std::string> value;
    Page location = Page::Shop;
    // Present only for a page action at the shop, resp. the bank.
    std::optional<ShopTabAction> shopTabAction;
    std::optional<BankTabAction> bankTabAction;

    static Action FromJson(const Json& action);
};

struct ActionButton {
    Button button = Button::OK;
    Action action;
};

class Notification {
public:
    // At most this much picture is fetched, for at most this long; past either the notice shows
    // without picture, so one slow or huge address cannot hold the notices behind it for long.
    static constexpr std::size_t kMaxPictureBytes = 4u << 20;
    static constexpr float kPictureSeconds = 20.0f;

    static std::shared_ptr<Notification> FromJson(const Json& notification);

    std::int32_t id = 0;
    std::optional<std::string> header;
    std::optional<std::string> text;
    // An absolute http or https address; none for anything else.
    std::optional<std::string> imageUri;
    // None when the JSON list is missing or empty.
    std::optional<std::vector<ActionButton>> buttons;
    std::shared_ptr<engine::Texture2D> texture;
    bool loaded = false;

    bool operator==(const Notification& other) const { return id == other.id; }
    // Its fields as JSON, for log lines.
    std::string ToString() const;

    // Fetches the picture, then sets `loaded` (at once without an address).
    static engine::Routine Download(std::shared_ptr<Notification> notification);
    void DownloadFinished(const web::WebRequest& request);
};

struct NotificationsModel {
    // The most notices one delivery may hold; the rest are dropped, logged.
    static constexpr std::size_t kMaxNotifications = 50;

    std::vector<std::shared_ptr<Notification>> notifications;

    // Elements that are no objects are skipped, logged; `list` that is no list gives none.
    static NotificationsModel FromJson(const Json& list);
};

}  // namespace Kroval::Notifications::Models
