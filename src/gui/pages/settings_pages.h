// `SettingsPages`: one page of the settings and the tab button that opens it, as the scene pairs
// them. A plain stored record; main thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_item.h"

struct SettingsPages {
    engine::Ref<engine::GameObject> SettingsPage;
    engine::Ref<ui::UIItem> SettingsPageBtn;
};
