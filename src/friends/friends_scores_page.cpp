#include "src/friends/friends_scores_page.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/scrollable_area.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_controller.h"

KR_DERIVED_COMPONENT(FriendsScoresPage, ScoresPagePlayers);

void FriendsScoresPage::Awake() {
    if (const ScoresController* box = ScoresController::Instance()) {
        itemTemplate = box->playerItemTemplate;
        scoresMenuBehaviour = box->playerMenuBehaviour.Get();
        if (!scrollArea) scrollArea = box->scrollableArea;
    }
    Init();
}
