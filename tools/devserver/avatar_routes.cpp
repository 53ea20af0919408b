/*
 * Serves avatar addresses and picture bytes from maps held in memory, keyed by network and uid.
 * Mount registers two handlers: the first answers an address, which may point at the second, and
 * the second sends the picture. The setters fill the maps, and the getters report what was
 * requested. One mutex guards all of this, since the HTTP server may run handlers on several
 * threads.
 */
#include "tools/devserver/avatar_routes.h"

#include <httplib.h>

#include <cctype>

namespace devserver {

namespace {

// Goes into both route patterns as a regular expression; its parentheses make the network
// matches[1] and the uid matches[2].
constexpr const char* kNetworks = "(fb|vk|ok|mailru)";

// Keeps letters, digits and "-._~", so the address stays one path segment.
std::string EscapeSegment(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are read unsigned so that std::isalnum and the shift get 0 to 255. A "/" is 0x2F, so
    // it becomes "%2F".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

// The handlers keep `this`, so the object must outlive the server's use of them. `baseUrl` can be
// called with m_lock held and must not call back into this object, or it would deadlock.
void AvatarRoutes::Mount(httplib::Server& server, std::function<std::string()> baseUrl) {
    server.Get(std::string("/billing/") + kNetworks + "/avatar/(.*)",
               [this, baseUrl](const httplib::Request& request, httplib::Response& response) {
                   const Key key{request.matches[1], request.matches[2]};
                   std::string answer;
                   {
                       const std::lock_guard lock(m_lock);
                       // Recorded before the lookup, so requests that end in 404 are listed too.
                       m_addressRequests.push_back(key.second);
                       if (const auto set = m_addresses.find(key); set != m_addresses.end()) {
                           answer = set->second;
                       } else if (m_pictures.contains(key)) {
                           answer = baseUrl() + "/avatars/" + key.first + "/" + EscapeSegment(key.second);
                       } else {
                           response.status = 404;
                           return;
                       }
                   }
                   response.set_content(answer, "text/plain");
               });
    server.Get(std::string("/avatars/") + kNetworks + "/(.*)", [this](const httplib::Request& request,
                                                                      httplib::Response& response) {
        const Key key{request.matches[1], request.matches[2]};
        const std::lock_guard lock(m_lock);
        ++m_downloads[key];
        const auto picture = m_pictures.find(key);
        if (picture == m_pictures.end()) {
            response.status = 404;
            return;
        }
        response.set_content(picture->second, "application/octet-stream");
    });
}

void AvatarRoutes::SetPicture(const std::string& network, const std::string& uid, std::string bytes) {
    const std::lock_guard lock(m_lock);
    m_pictures[{network, uid}] = std::move(bytes);
}

void AvatarRoutes::SetAddress(const std::string& network, const std::string& uid, std::string address) {
    const std::lock_guard lock(m_lock);
    m_addresses[{network, uid}] = std::move(address);
}

std::vector<std::string> AvatarRoutes::AddressRequests() const {
    const std::lock_guard lock(m_lock);
    return m_addressRequests;
}

int AvatarRoutes::Downloads(const std::string& network, const std::string& uid) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_downloads.find({network, uid});
    return found == m_downloads.end() ? 0 : found->second;
}

}  // namespace devserver
