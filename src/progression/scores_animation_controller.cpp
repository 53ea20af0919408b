/*
 * Turns one climb and the leaderboard rows behind it into a filled window and runs the matching
 * animation on it. Init builds the page, finds the own row, sets the titles and hands everything
 * to the chosen animation; Show then starts that animation together with two watcher routines that
 * unlock the buttons and the rows when it ends. Stopping early kills the watchers too, so
 * StopAnimations does their unlocking itself. The window is reused for later climbs, so Init
 * replaces the previous page and texts.
 */
#include "src/progression/scores_animation_controller.h"

#include <array>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/transform_extensions.h"
#include "src/core/upward_link.h"
#include "src/gui/containers/hangar_bottom_bar_link.h"
#include "src/gui/widgets/context_menu.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/progression/leaderboard_rows.h"
#include "src/progression/numbers_transition.h"
#include "src/progression/place_change.h"
#include "src/progression/scores_animation_manager.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_item.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_page_clans.h"
#include "src/progression/scores_page_players.h"
#include "src/progression/screen_post.h"
#include "src/progression/weekly_award.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"

namespace Kroval::Scores::Animation {

KR_COMPONENT(ScoresAnimationController, KR_FIELD(scrollableArea), KR_FIELD(scrollAreaUILayout), KR_FIELD(lblPlaceIncrease),
             KR_FIELD(changingPlaceAnimation), KR_FIELD(transitionNumbersAnimation), KR_FIELD(leaderboardArea),
             KR_FIELD(regionLabel), KR_FIELD(anchors), KR_FIELD(layoutToBeResized), KR_FIELD(playerMenuBehaviour),
             KR_FIELD(clanMenuBehaviour), KR_FIELD(btnOk), KR_FIELD(btnShare));

namespace {

// These areas span no single region, so their title carries no region name.
bool WithoutRegion(const std::string& area) { return area == "world" || area == "clans" || area == "friends"; }

// Prefers the item assigned on the button and falls back to the one on its game object; a missing
// button gives null, which callers test.
ui::UIItem* ItemOf(ActivatedUpDownButton* button) {
    if (button == nullptr) return nullptr;
    return button->uiItem ? button->uiItem.Get() : button->gameObject()->GetComponent<ui::UIItem>();
}

}  // namespace

ScoresPage* ScoresAnimationController::Page() const { return scoresPage.Get(); }
ScoresItem* ScoresAnimationController::ItemToMove() const { return scoresItemToMove.Get(); }

void ScoresAnimationController::Trace(const std::string& line) const {
    if (ScoresAnimationManager::Dbg()) engine::Debug::LogError(line);
}

void ScoresAnimationController::Awake() {
    // Kept so that each Init resizes from the same original frame and not from the result of the
    // previous resize.
    if (layoutToBeResized) defaultLayout = WeeklyAwardsFrame::Capture(layoutToBeResized.Get());
}

void ScoresAnimationController::Start() {
    if (ui::UICamera* camera = UpwardLink<HangarBottomBarLink>::Get().SpriteGuiCamera()) {
        for (const engine::Ref<ui::CameraAnchor>& anchor : anchors) {
            if (anchor) anchor->SetAnchorCamera(camera);
        }
    }
    if (ui::UIItem* ok = ItemOf(btnOk.Get())) ok->OnClick.Add({this, &ScoresAnimationController::OnOKButtonPress});
    if (ui::UIItem* share = ItemOf(btnShare.Get())) share->OnClick.Add({this, &ScoresAnimationController::SharePlaceIncrease});
    // OnDestroy removes the click handlers only if this was reached, since a window destroyed
    // before Start never added them.
    m_buttonsBound = true;
}

void ScoresAnimationController::OnDestroy() {
    if (!m_buttonsBound) return;
    if (ui::UIItem* ok = ItemOf(btnOk.Get())) ok->OnClick.Remove({this, &ScoresAnimationController::OnOKButtonPress});
    if (ui::UIItem* share = ItemOf(btnShare.Get())) share->OnClick.Remove({this, &ScoresAnimationController::SharePlaceIncrease});
}

// A window hidden mid-way (the page left, the scene unloading) must not keep the rows and the
// buttons locked for its next opening.
void ScoresAnimationController::OnDisable() { StopAnimations(); }

bool ScoresAnimationController::Init(const Json* stats, const Json* friendsRows, const LeaderboardDelta& change) {
    // Stored before anything else because BuildPage and FillTitle read the climb from this field,
    // not from a parameter.
    delta = change;
    // A time of "week" and area "world" give "week_world"; a friends climb has no time and gives
    // "_friends".
    const std::string pageName = change.time.value_or("") + "_" + change.area;
    Trace("ScoresAnimationController.Init() pageName: " + pageName);
    const LeaderboardRows found = RowsOfLeaderboard(change, stats, friendsRows);
    std::string regionName;
    // Friends rows have no region to name. Elsewhere a missing area, or a name that is absent or
    // not a string, becomes "Unknown" and does not stop the window.
    if (change.area != "friends") {
        const auto name = found.area != nullptr ? found.area->find("name") : Json::const_iterator();
        regionName = found.area != nullptr && name != found.area->end() && name->is_string() ? name->get<std::string>()
                                                                                               : std::string("Unknown");
    }
    if (found.rows == nullptr || !BuildPage(*found.rows, pageName)) return false;

    ScoresItem* own = scoresPage->HighlightedItem();
    if (own == nullptr) {
        engine::Debug::LogError("ScoresAnimationController.Init: scoresPage.HighlightedItem == null");
        // Normally a page without the own row cannot be animated. In debug mode the first row
        // standing at the new place takes its role, so the animation can still be tried.
        if (!ScoresAnimationManager::Dbg()) return false;
        Trace("ScoresAnimationController.Init: the row of the new place is animated instead of the player's, for testing");
        for (const engine::Ref<ScoresItem>& row : scoresPage->PageItems()) {
            if (row && row->Place() == change.newLeaderboardItem.place) {
                own = row.Get();
                break;
            }
        }
        if (own == nullptr) {
            Trace("…Но он тоже не найден. :(");
            return false;
        }
    }
    scoresItemToMove = own;
    // The animation drives the scroll position itself, so the page's own scrolling to the row is
    // switched off.
    scoresPage->scrollToHighlightedItem = false;
    scoresPage->gameObject()->SetActive(true);
    // Registering the page here also lets the next BuildPage find it and destroy it.
    scrollableArea->contentContainer = scoresPage->gameObject();
    scrollableArea->SetContentLength(scoresPage->ContentLength());

    FillTitle(regionName);
    if (lblPlaceIncrease) lblPlaceIncrease->SetParameter(std::to_string(change.PlaceDelta()));
    if (layoutToBeResized) {
        // The other areas pass 0, so a window reused after a shortened leaderboard is laid out
        // from its defaults again.
        const bool shortened = change.area == "world" || change.area == "clans";
        WeeklyAwardsFrame::Resize(layoutToBeResized.Get(), defaultLayout, shortened ? HEADER_ROW_HEIGHT : 0.0f);
    }
    // Dimmed only as a pair, because WatchButtons and StopAnimations also need both in order to
    // bring them back.
    if (btnOk && btnShare) {
        btnOk->SetActivated(false);
        btnShare->SetActivated(false);
    }
    if (change.animation == Animation::TransitionNumbers) scoresAnimation = transitionNumbersAnimation.Get();
    else if (change.animation == Animation::ChangePlace) scoresAnimation = changingPlaceAnimation.Get();
    // Comes last because it needs the finished page and own row. An animation may refuse the row,
    // as `PlaceChange` does without a contact area, and then nothing is played.
    if (!scoresAnimation || !scoresAnimation->Setup(scrollableArea.Get(), scoresPage.Get(), change, own)) return false;
    if (playerMenuBehaviour) playerMenuBehaviour->SetScrollArea(scrollAreaUILayout.Get());
    if (clanMenuBehaviour) clanMenuBehaviour->SetScrollArea(scrollAreaUILayout.Get());
    return true;
}

bool ScoresAnimationController::BuildPage(const Json& rows, const std::string& pageName) {
    const ScoresController* box = ScoresController::Instance();
    if (!scrollableArea || box == nullptr) {
        engine::Debug::LogError("ScoresAnimationController.Init: no scroll area or no leaderboard box for the rows");
        return false;
    }
    // The window shows one page at a time. The old one is destroyed and the reference cleared
    // before the new page is created in the same scroll area.
    if (engine::GameObject* previous = scrollableArea->contentContainer.Get()) engine::Object::Destroy(previous);
    scrollableArea->contentContainer = nullptr;
    ScoresPage* page = nullptr;
    if (delta->area == "clans") {
        page = ScoresPage::Create<ScoresPageClans>(pageName, *scrollableArea, box->clanItemTemplate, clanMenuBehaviour.Get());
    } else {
        page = ScoresPage::Create<ScoresPagePlayers>(pageName, *scrollableArea, box->playerItemTemplate,
                                                     playerMenuBehaviour.Get());
    }
    page->PlaceKey = delta->area;
    for (const Json& row : rows) {
        // Entries that are not objects are skipped, so the page can hold fewer rows than the
        // array.
        if (row.is_object()) page->AddItem(&row);
    }
    // Done once after the last row, and before Init reads the content length.
    page->Reposition();
    scoresPage = page;
    return true;
}

void ScoresAnimationController::FillTitle(const std::string& regionName) {
    std::string title;
    if (delta->area == "friends") {
        title = Localizer::GetText("lblStatsFriends");
    } else {
        const std::array parameters{Localizer::GetText("WeeklyAwardArea" + KR::Models::AreaTitle(delta->area))};
        title = Localizer::GetText("lblWeeklyAwardArea", parameters);
    }
    if (regionLabel) {
        // The empty text matters on a reused window: it wipes the region name left by an earlier
        // climb.
        regionLabel->SetText(WithoutRegion(delta->area) ? std::string() : regionName);
    } else if (!WithoutRegion(delta->area)) {
        title += "\n" + regionName;
    }
    if (leaderboardArea) leaderboardArea->SetText(title);
}

void ScoresAnimationController::Show() {
    // Does nothing until Init has chosen an animation and stored a climb.
    if (!scoresAnimation || !delta) return;
    Trace(fmt::format("ScoresAnimationController.Show({0});", delta->ToString()));
    // A menu opened later draws above the raised own row.
    for (MenuBehaviour* menu : {static_cast<MenuBehaviour*>(playerMenuBehaviour.Get()),
                                static_cast<MenuBehaviour*>(clanMenuBehaviour.Get())}) {
        if (menu != nullptr && menu->contextMenu) {
            TransformExtensions::AddToSortingOrderRecursively(menu->contextMenu->transform(), 20, true, true, false);
        }
    }
    // Started before the watchers so that isAnimating is already set when they first test it; in
    // the opposite order they could see false and unlock everything at once.
    scoresAnimation->StartRoutine(scoresAnimation->Show());
    StartRoutine(WatchButtons());
    StartRoutine(WatchPresses());
}

// Asks both animations and not just the chosen one, so presses stay locked while either still
// runs.
bool ScoresAnimationController::IsAnimating() const {
    return (changingPlaceAnimation && changingPlaceAnimation->isAnimating) ||
           (transitionNumbersAnimation && transitionNumbersAnimation->isAnimating);
}

void ScoresAnimationController::StopAnimations() {
    // This also ends WatchButtons and WatchPresses before their last lines, which is why the
    // presses and buttons are restored by hand below.
    StopAllRoutines();
    for (ScoresAnimation* animation : {static_cast<ScoresAnimation*>(changingPlaceAnimation.Get()),
                                       static_cast<ScoresAnimation*>(transitionNumbersAnimation.Get())}) {
        if (animation == nullptr) continue;
        // The step sequences run on the animation components, so stopping the controller's own
        // routines does not reach them. A stopped sequence never gets to its last step either, so
        // its flag is cleared here.
        animation->StopAllRoutines();
        animation->isAnimating = false;
    }
    SetPressesEnabled(true);
    if (btnOk && btnShare) {
        btnOk->SetActivated(true);
        btnShare->SetActivated(true);
    }
}

engine::Routine ScoresAnimationController::WatchButtons() {
    // With a button missing there is nothing to restore. WatchPresses is a separate routine, so
    // the rows are still locked and unlocked in that case.
    if (!btnOk || !btnShare) co_return;
    while (IsAnimating()) co_yield engine::NextFrame{};
    // Tested again because a button may have gone during the wait.
    if (btnOk) btnOk->SetActivated(true);
    if (btnShare) btnShare->SetActivated(true);
}

engine::Routine ScoresAnimationController::WatchPresses() {
    SetPressesEnabled(false);
    while (IsAnimating()) co_yield engine::NextFrame{};
    SetPressesEnabled(true);
}

// Works on the current page's rows plus the scroll area's background item; empty references and
// rows without an item are passed over.
void ScoresAnimationController::SetPressesEnabled(bool enabled) {
    if (scoresPage) {
        for (const engine::Ref<ScoresItem>& row : scoresPage->PageItems()) {
            if (ui::UIItem* item = row ? row->UiItem() : nullptr) item->SetEnabled(enabled);
        }
    }
    if (scrollableArea && scrollableArea->backgroundUIItem) scrollableArea->backgroundUIItem->SetEnabled(enabled);
}

void ScoresAnimationController::OnOKButtonPress() { GUIPager::SetActivePage("MainMenu"); }

void ScoresAnimationController::SharePlaceIncrease() { StartRoutine(Share()); }

engine::Routine ScoresAnimationController::Share() {
    // Waits for the frame to be drawn, so the screenshot shows the complete window.
    co_yield engine::EndOfFrame{};
    if (!delta) co_return;
    const std::array parameters{std::to_string(delta->PlaceDelta())};
    const SocialPlatform platform = PostWithScreenshot(Localizer::GetText("textSharePlaceIncrease", parameters));
    AnalyticsWrapper::LogSocialPost(platform, AnalyticsEnums::SocialPostCategory::NewRecordExperience);
}

}  // namespace Kroval::Scores::Animation
