// `ClansManager`: the user's clan as the profile says and the clan pages of the game's site.
// After the hangar starts and after each profile load it makes the profile's clan dictionary the
// profile's clan (which tells `ClanChanged` only on a change); it opens the site's pages with the
// login token and, when the user comes back from the browser, saves the profile so that the
// answer brings the site's changes. A component of the hangar scene, kept in `Instance`; main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class Clan;
class EventInfo;

enum class ClanPage : std::int32_t { Info = 0, Search = 1, Statistics = 2, Contribution = 4 };

class ClansManager : public engine::Behaviour {
public:
    static ClansManager* Instance() { return s_instance; }

    // The page's path, then "/" and the clan's name escaped for an address when a clan is given.
    static std::string GetURL(ClanPage page, const Clan* clan = nullptr);
    // The user's clan page, or the clan search without a clan.
    void OpenClansWebPage();
    void OpenParticularClanWebPage(const Clan& clan);
    void OpenAccountManagementWebPage();
    static void OpenAccountManagementWebPageStatic();
    bool IsSiteOpened() const { return isSiteOpened; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Open(const std::string& path);
    void OnProfileInfoLoadedFromServer(EventId id, EventInfo* info);

    inline static ClansManager* s_instance = nullptr;
    bool isSiteOpened = false;
};
