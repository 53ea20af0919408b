#include "tools/devserver/promotion_routes.h"

#include <cstdint>
#include <string_view>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kInvalidParameters = 1000;
constexpr std::string_view kCallback = "/player/notification/callback";
constexpr std::string_view kClick = "/kroval/offers/click/";
constexpr std::string_view kInstall = "/kroval/offers/install/";
constexpr std::string_view kConversion = "/appsflyer/conversion";

std::string Field(const std::map<std::string, std::string>& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

bool IsDecimal(const std::string& text) {
    if (text.empty() || text.size() > 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-' && text.size() > 1)) return false;
    }
    return true;
}

bool EnabledOffer(const Json& options, const std::string& id) {
    if (!options.is_object() || !options.contains("KrovalOffer")) return false;
    const Json& section = options["KrovalOffer"];
    if (!section.is_object() || !section.contains("games") || !section["games"].is_object()) return false;
    const Json& games = section["games"];
    return games.contains(id) && games[id].is_object() && games[id].value("enabled", false);
}

void Append32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A PNG signature and IHDR chunk of the size; the pixels do not matter to a headless client.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    Append32(png, 13);
    png += "IHDR";
    Append32(png, width);
    Append32(png, height);
    png += std::string("\x08\x06\x00\x00\x00", 5);
    Append32(png, 0);  // CRC, unchecked
    return png;
}

// SOI, an APP0 segment, then a baseline frame header of the size.
std::string JpegHeader(std::uint16_t width, std::uint16_t height) {
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    jpeg += std::string("\xFF\xC0\x00\x11\x08", 5);
    jpeg.push_back(static_cast<char>(height >> 8));
    jpeg.push_back(static_cast<char>(height & 0xFF));
    jpeg.push_back(static_cast<char>(width >> 8));
    jpeg.push_back(static_cast<char>(width & 0xFF));
    jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
    return jpeg;
}

}  // namespace

bool PromotionRoutes::Handles(const std::string& path) {
    const std::string_view view(path);
    return view == kCallback || view == kConversion || view.starts_with(kClick) || view.starts_with(kInstall);
}

void PromotionRoutes::Answer(const std::string& path, const std::map<std::string, std::string>& fields,
                             const std::string& device, const Json& options, Json& answer) {
    const std::string_view view(path);
    const auto refuse = [&answer] { answer = {{"status", 0}, {"error", kInvalidParameters}}; };
    if (view == kCallback) {
        const std::string button = Field(fields, "button");
        const bool known = button == "OK" || button == "Close" || button == "Acquire" || button == "Action";
        if (!IsDecimal(Field(fields, "id")) || !known) refuse();
        return;
    }
    if (view == kConversion) {
        if (Field(fields, "conversionData").empty()) refuse();
        return;
    }
    const bool click = view.starts_with(kClick);
    const std::string id(view.substr(click ? kClick.size() : kInstall.size()));
    if (!EnabledOffer(options, id)) return refuse();
    const std::lock_guard lock(m_lock);
    Json& states = m_offerStates[device];
    if (!states.is_object()) states = Json::object();
    states[id] = {{"status", click ? "Clicked" : "Installed"}};
    answer["profileChanges"]["KrovalOffers"] = states;
}

bool PromotionRoutes::Picture(const std::string& name, std::string& body, std::string& contentType) {
    contentType = "image/png";
    if (name == "wide.png") {
        body = PngHeader(640, 200);
    } else if (name == "photo.jpg") {
        body = JpegHeader(320, 240);
        contentType = "image/jpeg";
    } else if (name == "huge.png") {
        body = PngHeader(64, 64) + std::string((4u << 20) + 1, '\0');
    } else if (name == "text.png") {
        body = "this is no picture";
    } else {
        return false;
    }
    return true;
}

}  // namespace devserver
