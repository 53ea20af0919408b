// `MoreGamesController`: the hangar page "MoreGames": a grid of the maker's other titles and further
// games from a table built into the client, without the running title and without rows the
// platform has no listing for. It talks to no server. A component of the page object; main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/factory.h"
#include "src/hangar/hangar_page.h"
#include "src/hangar/pages/game_promo.h"

class MoreGamesController : public HangarPage {
public:
    static constexpr const char* kPageName = "MoreGames";
    // The hangar's button that opens the page.
    static constexpr const char* kOpenButtonName = "btnMoreGames";

    MoreGamesController();

    // Set in the scene.
    engine::Ref<Factory> factory;

    const std::vector<GamePromo>& gamesPromos() const { return m_gamesPromos; }
    // {"promos": [row, ...]}.
    const Json& promos() const { return m_promos; }

    void OnMoreGamesClick();

protected:
    void Create() override;
    void Destroy() override;
    // The click dispatcher exists once the hangar has started.
    void Init() override;
    void Show() override;

private:
    static bool Listed(const GamePromo& promo);
    void OnNamedClick(const std::string& name);

    bool m_listensToOpenButton = false;

    Json m_promos;
    std::vector<GamePromo> m_gamesPromos;
};
