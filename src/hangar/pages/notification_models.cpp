/*
 * Turns a JSON delivery into notices and later fetches their pictures. The `FromJson` functions
 * nest, from the list to a notice to a button's action, and are lenient: a bad field falls back to
 * its default and a bad element is skipped, so one mistake doesn't cost the whole delivery.
 * `Download` then waits frame by frame, bounded in bytes by `CappedDownload` and in time by a
 * deadline, and `DownloadFinished` reads the picture's size into `texture`. However a fetch ends,
 * `loaded` becomes true; success shows in `texture` alone.
 */
#include "src/hangar/pages/notification_models.h"

#include <span>
#include <string_view>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_instructions.h"
#include "platform/render/texture_2d.h"
#include "platform/web/web_request.h"
#include "src/hangar/pages/notifications_manager.h"
#include "src/hangar/pages/picture_size.h"

namespace Kroval::Notifications::Models {

namespace {

// A name of the enumeration ignoring case; anything else is its first member.
template <class E>
E ReadEnum(const Json& object, const char* key) {
    // `E{}` is the member of value 0, so a missing key, a non-string and an unknown name read
    // alike: a `type` of "Foo" gives `URL`.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return E{};
    return EnumNames::FindName<E>(found->template get_ref<const std::string&>(), true).value_or(E{});
}

std::optional<std::string> ReadString(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

bool IsSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.';
}

// The address when it is an absolute http or https one. A relative or malformed text is no address
// without a word; an absolute one of another scheme ("file:", "ftp:") is refused with a log line,
// since fetching it could read the device's own files or hang on a foreign protocol.
std::optional<std::string> PictureAddress(const std::string& text, std::int32_t id) {
    const std::size_t colon = text.find(':');
    if (text.empty() || colon == 0 || colon == std::string::npos) return std::nullopt;
    const std::string_view scheme(text.data(), colon);
    if (!((scheme[0] >= 'a' && scheme[0] <= 'z') || (scheme[0] >= 'A' && scheme[0] <= 'Z'))) return std::nullopt;
    // A relative path with a colon further on, such as "pics/a:b", fails here at the slash and
    // stays silent, while "server:8080/x" reads as scheme "server" and is logged below.
    for (const char c : scheme) {
        if (!IsSchemeChar(c)) return std::nullopt;
    }
    for (const char c : text) {
        // The cast matters: where `char` is signed, bytes above 0x7F would count as negative and
        // an address holding UTF-8 would be refused.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return std::nullopt;
    }
    const std::string lower = engine::ToAsciiLower(scheme);
    if (lower != "http" && lower != "https") {
        engine::Debug::LogError("Notification " + std::to_string(id) + ": picture address of scheme \"" + lower +
                                "\" is not fetched");
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(text).substr(colon + 1);
    // Asks for two slashes and a first host character: a rest of "//a" passes, "//" and "///a"
    // don't. The size test comes first because `rest[2]` is read after it.
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
        return std::nullopt;
    return text;
}

// Keeps the body in memory up to the cap; a longer body ends the transfer with an error.
class CappedDownload : public web::DownloadHandler {
public:
    bool ReceiveData(std::span<const std::uint8_t> block) override {
        // With 4,000,000 bytes held, a block of 200,000 would make 4,200,000, over the cap of
        // 4,194,304, so the whole block is refused. A body of exactly the cap still passes.
        if (bytesReceived() + block.size() > Notification::kMaxPictureBytes) return false;
        return web::DownloadHandler::ReceiveData(block);
    }
};

void Dbg(const std::string& line) {
    if (NotificationsManager::Dbg()) engine::Debug::LogError(line);
}

}  // namespace

Action Action::FromJson(const Json& action) {
    Action result;
    if (!action.is_object()) return result;
    result.type = ReadEnum<Type>(action, "type");
    result.value = ReadString(action, "value");
    // Location and tabs are read for page actions alone, and a `Map` page gets neither tab record.
    // At the shop or bank, `value` is copied into the tab record and so stands in both places.
    if (result.type != Type::Page) return result;
    result.location = ReadEnum<Page>(action, "location");
    if (result.location == Page::Shop) result.shopTabAction = ShopTabAction{ReadEnum<ShopTab>(action, "tab"), result.value};
    if (result.location == Page::Bank) result.bankTabAction = BankTabAction{ReadEnum<BankTab>(action, "tab"), result.value};
    return result;
}

std::shared_ptr<Notification> Notification::FromJson(const Json& notification) {
    auto result = std::make_shared<Notification>();
    if (const auto id = notification.find("id"); id != notification.end() && id->is_number_integer()) {
        const std::int64_t value = id->get<std::int64_t>();
        // An id outside 32 bits, like 3000000000, is left at 0 instead of being cut down to some
        // other number. The id is read before the picture address and the buttons because their
        // log lines quote it.
        if (value >= INT32_MIN && value <= INT32_MAX) result->id = static_cast<std::int32_t>(value);
    }
    result->header = ReadString(notification, "header");
    result->text = ReadString(notification, "text");
    if (const std::optional<std::string> uri = ReadString(notification, "imageUri")) {
        result->imageUri = PictureAddress(*uri, result->id);
    }
    const auto buttons = notification.find("buttons");
    if (buttons == notification.end() || !buttons->is_array()) return result;
    for (const Json& element : *buttons) {
        if (!element.is_object()) {
            engine::Debug::LogError("Notification " + std::to_string(result->id) + ": a button that is no object is skipped");
            continue;
        }
        // A missing action reads as an empty object and so becomes a `URL` action without a value.
        ActionButton button{ReadEnum<Button>(element, "button"), Action::FromJson(element.value("action", Json::object()))};
        // The list is created with the first usable button, so an array holding none leaves
        // `buttons` unset, just like a missing one.
        if (!result->buttons) result->buttons.emplace();
        // One slot serves one kind: a second button of a kind takes the first one's place.
        bool replaced = false;
        for (ActionButton& earlier : *result->buttons) {
            if (earlier.button != button.button) continue;
            engine::Debug::LogError("Notification " + std::to_string(result->id) + ": a second " +
                                    EnumNames::Name(button.button) + " button replaces the first");
            // The newcomer keeps the earlier position: OK, Close, OK ends as two buttons, with the
            // last OK in front of Close.
            earlier = button;
            replaced = true;
        }
        if (!replaced) result->buttons->push_back(std::move(button));
    }
    return result;
}

std::string Notification::ToString() const {
    // An absent string is written as null, which keeps it apart from an empty one.
    const auto text = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(); };
    Json json = {{"id", id}, {"header", text(header)}, {"text", text(this->text)}, {"imageUri", text(imageUri)},
                 {"loaded", loaded}};
    Json list = Json::array();
    if (buttons) {
        for (const ActionButton& button : *buttons) {
            list.push_back({{"button", EnumNames::Name(button.button)},
                            {"action", {{"type", EnumNames::Name(button.action.type)}, {"value", text(button.action.value)}}}});
        }
    }
    json["buttons"] = std::move(list);
    return json.dump();
}

// The routine owns its pointer by value, so the notice outlives the yields even if its list is
// dropped meanwhile.
engine::Routine Notification::Download(std::shared_ptr<Notification> notification) {
    if (!notification->imageUri) {
        notification->loaded = true;
        co_return;
    }
    std::shared_ptr<web::WebRequest> request = web::WebRequest::Get(*notification->imageUri);
    request->SetDownloadHandler(std::make_shared<CappedDownload>());
    request->Send();
    const float deadline = engine::Time::time() + kPictureSeconds;
    while (!request->isDone() && engine::Time::time() < deadline) co_yield engine::NextFrame{};
    // Asked again after the loop, so a request that finished in the very frame the deadline passed
    // still counts.
    if (!request->isDone()) {
        engine::Debug::LogError("Notification.DownloadFinished error: no picture after " +
                                std::to_string(static_cast<int>(kPictureSeconds)) + " s");
        notification->loaded = true;
        co_return;  // dropping the request aborts it
    }
    notification->DownloadFinished(*request);
}

void Notification::DownloadFinished(const web::WebRequest& request) {
    Dbg("Notification.DownloadFinished!");
    const std::string& body = request.text();
    // The body is measured only when the transfer brought no error. Either failure leaves
    // `texture` null, which the window takes as a notice without picture.
    const std::optional<PictureSize> size =
        request.error().empty()
            ? ReadPictureSize({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()})
            : std::nullopt;
    if (!size) {
        engine::Debug::LogError("Notification.DownloadFinished error: " +
                                (request.error().empty() ? std::string("no image") : request.error()));
    } else {
        texture = std::make_shared<engine::Texture2D>();
        texture->width = size->width;
        texture->height = size->height;
    }
    loaded = true;
}

NotificationsModel NotificationsModel::FromJson(const Json& list) {
    NotificationsModel model;
    if (!list.is_array()) return model;
    for (const Json& element : list) {
        if (!element.is_object()) {
            engine::Debug::LogError("Notifications: an element that is no object is skipped");
            continue;
        }
        // Tested after the object check, so skipped elements don't count: 50 objects mixed with 5
        // strings are all kept, and a 51st object logs once and ends the loop.
        if (model.notifications.size() == kMaxNotifications) {
            engine::Debug::LogError("Notifications: more than " + std::to_string(kMaxNotifications) +
                                    " in one delivery, the rest are dropped");
            break;
        }
        model.notifications.push_back(Notification::FromJson(element));
    }
    return model;
}

}  // namespace Kroval::Notifications::Models
