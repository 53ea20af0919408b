// The devserver's avatar service and its pictures. GET "/billing/<network>/avatar/<uid>" (network
// "fb", "vk", "ok" or "mailru") answers the picture's address as plain text: the one a test set,
// else the devserver's own "/avatars/<network>/<uid>" when it holds a picture for that uid, else
// 404. GET "/avatars/<network>/<uid>" answers the picture's bytes. Paths arrive decoded, so a uid is
// a key here and never a file. Thread-safe.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

class AvatarRoutes {
public:
    // `baseUrl` gives the server's own "https://host:port".
    void Mount(httplib::Server& server, std::function<std::string()> baseUrl);

    void SetPicture(const std::string& network, const std::string& uid, std::string bytes);
    // What the address service answers for the uid, whatever pictures are held ("" answers empty).
    void SetAddress(const std::string& network, const std::string& uid, std::string address);
    // The uids asked for, as they arrived, in order.
    std::vector<std::string> AddressRequests() const;
    // How often the picture of the uid was fetched.
    int Downloads(const std::string& network, const std::string& uid) const;

private:
    using Key = std::pair<std::string, std::string>;

    mutable std::mutex m_lock;
    std::map<Key, std::string> m_pictures;
    std::map<Key, std::string> m_addresses;
    std::vector<std::string> m_addressRequests;
    std::map<Key, int> m_downloads;
};

}  // namespace devserver
