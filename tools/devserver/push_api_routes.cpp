/*
 * Reads the body and checks its request object, then runs one of three methods by path, giving the
 * HTTP status as the result and the JSON text through the answer argument. Tags and messages live
 * in memory maps under one mutex, so they last as long as the object. The two readers return
 * copies made under the same lock, which stay valid whatever later requests change.
 */
#include "tools/devserver/push_api_routes.h"

#include "platform/engine/json_text.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

int Refuse(int status, const char* error, Json& answer) {
    // Replaces the whole answer, so the success status that Answer writes early does not survive a
    // refusal.
    answer = {{"status", 0}, {"error", error}};
    return status;
}

}  // namespace

int PushApi::Answer(const std::string& path, const std::string& body, Json& answer) {
    const Json parsed = JsonText::Read(body);
    if (!parsed.is_object() || !parsed.contains("request") || !parsed["request"].is_object()) {
        return Refuse(400, "no request object", answer);
    }
    const Json& request = parsed["request"];
    const auto text = [&request](const char* key) {
        return request.contains(key) && request[key].is_string() ? request[key].get<std::string>() : std::string();
    };
    answer = {{"status", 1}};
    const std::lock_guard lock(m_lock);
    if (path == "/setTags") {
        const std::string hardwareId = text("hwid");
        if (hardwareId.empty() || !request.contains("tags") || !request["tags"].is_object()) {
            return Refuse(400, "a device and its tags are needed", answer);
        }
        m_tags[hardwareId] = request["tags"];
        return 200;
    }
    if (path != "/createMessage" && path != "/deleteMessage") return Refuse(400, "unknown method", answer);
    // An empty configured token closes both message methods; otherwise a request without auth,
    // read as an empty text, would match it.
    if (m_token.empty() || text("auth") != m_token) return Refuse(403, "wrong auth", answer);
    if (path == "/createMessage") {
        if (!request.contains("notifications") || !request["notifications"].is_array()) {
            return Refuse(400, "notifications are needed", answer);
        }
        const std::string code = "M" + std::to_string(m_nextMessage++);
        m_messages[code] = request["notifications"];
        answer["messages"] = Json::array({code});
        return 200;
    }
    // A missing message field reads as an empty text, which no code equals since each starts with
    // M.
    if (m_messages.erase(text("message")) == 0) return Refuse(400, "no such message", answer);
    return 200;
}

Json PushApi::Tags(const std::string& hardwareId) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_tags.find(hardwareId);
    return found == m_tags.end() ? Json() : found->second;
}

std::map<std::string, Json> PushApi::Messages() const {
    const std::lock_guard lock(m_lock);
    return m_messages;
}

}  // namespace devserver
