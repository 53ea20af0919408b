/*
 * Sizes the award frame, writes its title and shares the result. Country and Region awards carry a
 * region name and keep the full frame; the other areas get a shorter one.
 */
#include "src/progression/weekly_awards_frame.h"

#include <array>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_layout.h"
#include "src/progression/screen_post.h"
#include "src/startup/localizer.h"

namespace WeeklyAwardsFrame {

using KR::Models::WeeklyAwardsArea;

namespace {

bool HasRegion(WeeklyAwardsArea area) { return area == WeeklyAwardsArea::Country || area == WeeklyAwardsArea::Region; }

}  // namespace

Defaults Capture(const ui::UILayout* layout) {
    if (layout == nullptr) return {};
    return {layout->GetMinBounds(), layout->GetMaxBounds(), layout->transform()->localPosition()};
}

void Resize(ui::UILayout* layout, const Defaults& defaults, WeeklyAwardsArea area, float shortening) {
    Resize(layout, defaults, HasRegion(area) ? 0.0f : shortening);
}

void Resize(ui::UILayout* layout, const Defaults& defaults, float by) {
    if (layout == nullptr) return;
    // Starts from the captured defaults, not the current bounds, so repeated calls don't add up.
    // With `by` at 85 the top edge drops by 85 and the position by 42.5; with 0 the default height
    // returns.
    layout->SetBounds(defaults.min, defaults.max - engine::Vector3(0.0f, by, 0.0f));
    layout->transform()->SetLocalPosition(engine::Vector3(defaults.position.x, defaults.position.y - by / 2.0f, 0.0f));
}

void FillTitle(ui::TextMesh* title, ui::TextMesh* region, std::string_view areaKey, const std::string& areaName) {
    // An unknown key gives no area and is treated as one without a region.
    const auto area = EnumNames::FindName<WeeklyAwardsArea>(areaKey, true);
    const bool withRegion = area && HasRegion(*area);
    const std::array parameters{Localizer::GetText("WeeklyAwardArea" + KR::Models::AreaTitle(areaKey))};
    std::string text = Localizer::GetText("lblWeeklyAwardArea", parameters);
    if (region != nullptr) {
        // Emptied for the other areas, so that the region of the previous award doesn't linger.
        region->SetText(withRegion ? areaName : std::string());
    } else if (withRegion) {
        text += "\n" + areaName;
    }
    if (title != nullptr) title->SetText(text);
}

engine::Routine Share(WeeklyAwardsArea area) {
    // Resumes once the frame is drawn; `area` is a by-value parameter, so the routine holds its
    // own copy across the wait.
    co_yield engine::EndOfFrame{};
    PostWithScreenshot(Localizer::GetText("textTournament" + EnumNames::Name(area) + "Post"));
}

}  // namespace WeeklyAwardsFrame
