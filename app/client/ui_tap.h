// The autopilot's tap on an item, as the toolkit reports a player's. Main thread only.
#pragma once

#include "platform/ui/ui_item.h"

namespace client {

inline void Tap(ui::UIItem& item) {
    item.OnClick.Invoke();
    item.OnClickUIItem.Invoke(&item);
}

}  // namespace client
