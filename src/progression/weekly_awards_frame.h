// What both weekly award pages share: the frame shortened for the areas without a region line,
// the area's title and region line, and the share of the shown area with a screenshot. Main
// thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/progression/weekly_award.h"

namespace ui {
class TextMesh;
class UILayout;
}  // namespace ui

namespace WeeklyAwardsFrame {

// The frame's bounds and position as the scene made them.
struct Defaults {
    engine::Vector3 min;
    engine::Vector3 max;
    engine::Vector3 position;
};

// The layout's bounds and position now; all zero without a layout.
Defaults Capture(const ui::UILayout* layout);
// `World` and `Clans` lose `shortening` in height, lowered by half of it; the others keep the
// default frame.
void Resize(ui::UILayout* layout, const Defaults& defaults, KR::Models::WeeklyAwardsArea area, float shortening);
// The default frame `by` units shorter in height, lowered by half of it.
void Resize(ui::UILayout* layout, const Defaults& defaults, float by);
// "lblWeeklyAwardArea" with the area's localized name; the region name goes to `region` for a
// country or region (empty otherwise), else onto a second line of the title.
void FillTitle(ui::TextMesh* title, ui::TextMesh* region, std::string_view areaKey, const std::string& areaName);
// Waits for the end of the frame, then posts "textTournament<Area>Post" with a screenshot through
// the logged-in social service.
engine::Routine Share(KR::Models::WeeklyAwardsArea area);

}  // namespace WeeklyAwardsFrame
