/*
 * Handles a click on the platoon tile. Without an accepted friend it shows a message and leaves
 * the page's mode alone; otherwise it turns on platoon creation through the injected map
 * selection.
 */
#include "src/friends/create_platoon_map_selector_item.h"

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "src/battle/i_map_selection.h"
#include "src/friends/friends_manager.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/localizer.h"

KR_COMPONENT(CreatePlatoonMapSelectorItem);

void CreatePlatoonMapSelectorItem::Inject(di::Injector& injector) {
    MapSelectorItem::Inject(injector);
    mapSelection = injector.TryResolve<IMapSelection>();
}

void CreatePlatoonMapSelectorItem::OnClick() {
    if (!FriendsManager::HasAcceptedFriends()) {
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("PlatoonErrorNoFriends"));
        return;
    }
    // The selection is resolved optionally, so it may be empty here.
    if (mapSelection) mapSelection->SetPlatoonCreationMode(true);
}
