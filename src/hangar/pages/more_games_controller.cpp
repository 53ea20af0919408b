/*
 * Derives a promo table from short rows when the page object is constructed, narrows it in
 * `Create`, and turns the result into grid cells in `Show`. `m_promos` keeps the whole table as
 * JSON, `m_gamesPromos` just what `Listed` let through, so `Create` has to run before `Show` for
 * the grid to fill. `Init` ties the opening button to the page and `Destroy` unties it, with
 * `m_listensToOpenButton` telling whether there is a tie to undo.
 */
#include "src/hangar/pages/more_games_controller.h"

#include <any>

#include "platform/engine/application.h"
#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "src/data/game_data.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"

KR_DERIVED_COMPONENT(MoreGamesController, HangarPage, KR_FIELD(factory));

namespace {

struct Row {
    const char* id;
    const char* texture;
    const char* name;
    bool mac;
    bool mailPage;
};

// The listings below are placeholders until the stores' own are filled in.
constexpr Row kRows[] = {
    {"Ugrastan", "UgrastanPromo", "UGRASTAN", true, true},    {"Zundrak", "ZundrakPromo", "ZUNDRAK", true, true},
    {"Polvane", "PolvanePromo", "POLVANE", true, true},       {"Quibbit", "QuibbitPromo", "QUIBBIT", true, true},
    {"Corvell", "CorvellPromo", "CORVELL", true, true},       {"Lokmara", "LokmaraPromo", "LOKMARA", true, true},
    {"Undefined", "PelkorPromo", "PELKOR", false, true},      {"Yorvath", "YorvathPromo", "YORVATH", true, true},
    {"Gorvint", "GorvintPromo", "GORVINT", false, true},      {"Undefined", "ZorrimPromo", "ZORRIM", false, true},
    {"Undefined", "QuandrilPromo", "QUANDRIL", false, true},  {"Undefined", "YelmoraPromo", "YELMORA", true, false},
    {"Undefined", "CindrelPromo", "CINDREL", true, false},    {"Undefined", "VYDPromo", "VYNDRAL", true, false},
    {"Undefined", "OmbrekPromo", "OMBREK", true, false},      {"Undefined", "TuvanelPromo", "TUVANEL", true, false},
};

Json BuildTable() {
    Json promos = Json::array();
    int number = 0;
    for (const Row& row : kRows) {
        const std::string slug = engine::ToAsciiLower(row.name);
        // The serial is the row's position from 1, so a row put in the middle shifts `wsaPdpId`,
        // `iosId` and `macId` of those after it. POLVANE, the third, gets `iosId` "100000003"; the
        // tenth row's is one digit longer, "1000000010".
        const std::string serial = std::to_string(++number);
        Json webUrls = {{"Facebook", "https://www.facebook.com/" + slug},
                        {"Vkontakte", "https://vk.com/" + slug},
                        {"Odnoklassniki", "https://ok.ru/group/" + slug}};
        // Without a Mail page the key is left out, while `macId` keeps its key and is merely
        // empty.
        if (row.mailPage) webUrls["Mail"] = "https://my.mail.ru/apps/" + slug;
        promos.push_back({{"id", row.id},
                          {"texture", row.texture},
                          {"displayName", row.name},
                          {"googleBundleId", "com.krovalgames." + slug},
                          {"amazonBundleId", "com.krovalgames." + slug + ".amazon"},
                          {"wsaPdpId", "9NKROVAL" + serial},
                          {"iosId", "10000000" + serial},
                          {"iosScheme", slug + "://"},
                          {"macId", row.mac ? "20000000" + serial : std::string()},
                          {"webUrls", webUrls}});
    }
    return Json{{"promos", promos}};
}

}  // namespace

MoreGamesController::MoreGamesController() : m_promos(BuildTable()) {}

bool MoreGamesController::Listed(const GamePromo& promo) {
    // Flags are cleared first, so the comparison is between plain titles. A row with `Undefined`
    // is not taken for the running title, even when that is `Undefined` too.
    const Game running = GameData::ClearGameFlags(GameData::CurrentGame());
    if (promo.GameId != Game::Undefined && promo.GameId == running) return false;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return !(GameData::IsGame(Game::AmazonBuild) ? promo.AmazonBundleId : promo.GoogleBundleId).empty();
        case engine::RuntimePlatform::IPhonePlayer: return !promo.IosId.empty();
        case engine::RuntimePlatform::WebGLPlayer: return !promo.webUrls.empty();
        case engine::RuntimePlatform::LinuxPlayer: return true;
    }
    return true;
}

// Appends without clearing, so it counts on running once per page object.
void MoreGamesController::Create() {
    for (const Json& row : m_promos["promos"]) {
        GamePromo promo = GamePromo::fromDictionary(row);
        if (Listed(promo)) m_gamesPromos.push_back(std::move(promo));
    }
}

void MoreGamesController::Destroy() {
    // The listener holds `this`, so it must be gone before the object is.
    if (!m_listensToOpenButton) return;
    GUIController::RemoveButtonClickListener(kOpenButtonName, {this, &MoreGamesController::OnNamedClick});
}

void MoreGamesController::Init() {
    // A repeated call must not register twice. With no controller yet the flag stays false, so a
    // later call can still register.
    if (m_listensToOpenButton || GUIController::Instance() == nullptr) return;
    GUIController::ListenButtonClick(kOpenButtonName, {this, &MoreGamesController::OnNamedClick});
    m_listensToOpenButton = true;
}

void MoreGamesController::Show() {
    // Cells made by an earlier show are kept. Each promo is copied into a `std::any`, so whoever
    // unpacks a cell has to cast back to exactly `GamePromo`.
    if (!factory || !factory->Items().empty()) return;
    std::vector<std::any> cells(m_gamesPromos.begin(), m_gamesPromos.end());
    factory->CreateAll(cells, nullptr, true, nullptr);
}

void MoreGamesController::OnNamedClick(const std::string&) { OnMoreGamesClick(); }

void MoreGamesController::OnMoreGamesClick() { GUIPager::SetActivePage(kPageName); }
