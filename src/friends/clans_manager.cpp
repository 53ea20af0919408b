/*
 * Turns a page choice into a site path, opens it in the browser and keeps the profile's clan in
 * step with the server's answers. Open sets a flag that the next return of focus uses up, so one
 * return from the site causes one profile save. Two events feed the same handler, which loads the
 * clan from the profile's dictionary.
 */
#include "src/friends/clans_manager.h"

#include "platform/engine/component_registry.h"
#include "platform/web/www_form.h"
#include "src/core/dispatcher.h"
#include "src/data/clan_info.h"
#include "src/data/profile_info.h"
#include "src/server/manager.h"

KR_COMPONENT(ClansManager);

namespace {

constexpr int kClansManagerEventPriority = 3;

const char* Route(ClanPage page) {
    switch (page) {
        case ClanPage::Info: return "/public/profile/myClan";
        case ClanPage::Search: return "/public/profile/searchClans";
        case ClanPage::Statistics: return "/public/profile/";
        case ClanPage::Contribution: return "/public/profile/contribution";
    }
    // Reached only with a value outside the enumeration, for example 3, which it skips.
    return "/public/profile/";
}

// Address escaping: a space is "%20", not the form's "+" (which the form itself writes as "%2B").
std::string EscapeForAddress(std::string_view text) {
    // "A B+C" is "A+B%2BC" in form encoding and leaves here as "A%20B%2BC". A plus in the encoded
    // text can only stand for a space, so replacing each one is exact.
    const std::string form = web::WWWForm::Encode(text);
    std::string escaped;
    escaped.reserve(form.size());
    for (const char c : form) {
        if (c == '+') {
            escaped += "%20";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string ClansManager::GetURL(ClanPage page, const Clan* clan) {
    std::string path = Route(page);
    if (clan != nullptr) path += "/" + EscapeForAddress(clan->name);
    return path;
}

void ClansManager::OpenClansWebPage() { Open(GetURL(ProfileInfo::clan != nullptr ? ClanPage::Info : ClanPage::Search)); }

void ClansManager::OpenParticularClanWebPage(const Clan& clan) { Open(GetURL(ClanPage::Search, &clan)); }

void ClansManager::OpenAccountManagementWebPage() { Open(GetURL(ClanPage::Statistics)); }

void ClansManager::OpenAccountManagementWebPageStatic() {
    // Before Awake or after OnDestroy there is no instance, and the call does nothing.
    if (s_instance != nullptr) s_instance->OpenAccountManagementWebPage();
}

void ClansManager::Open(const std::string& path) {
    isSiteOpened = true;
    Http::Manager::OpenURL(path);
}

void ClansManager::Awake() {
    s_instance = this;
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &ClansManager::OnProfileInfoLoadedFromServer}, kClansManagerEventPriority);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &ClansManager::OnProfileInfoLoadedFromServer},
                          kClansManagerEventPriority);
}

void ClansManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &ClansManager::OnProfileInfoLoadedFromServer});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &ClansManager::OnProfileInfoLoadedFromServer});
    // A later instance may have taken the pointer in its own Awake; it must not be cleared here.
    if (s_instance == this) s_instance = nullptr;
}

void ClansManager::OnApplicationFocus(bool focused) {
    // Focus also returns after visits to other programs; the flag keeps those from sending a save.
    if (!focused || !isSiteOpened) return;
    isSiteOpened = false;
    ProfileInfo::SaveToServer({});
}

void ClansManager::OnProfileInfoLoadedFromServer(EventId, EventInfo*) {
    // A copy: loading replaces the dictionary it reads.
    const Json info = ProfileInfo::clanInfoDict;
    ClanInfo::Load(info);
}
