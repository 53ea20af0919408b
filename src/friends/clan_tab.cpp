/*
 * Keeps the clan tab's badge and labels current. The badge follows a static event of the chat
 * manager, to which the tab listens from Awake to OnDestroy. The labels are built afresh from the
 * user's clan at each UpdateLabels call.
 */
#include "src/friends/clan_tab.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "src/core/shown_name.h"
#include "src/data/profile_info.h"
#include "src/friends/chat_manager.h"
#include "src/gui/widgets/indicator.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ClanTab, Tab, KR_FIELD(requestsIndicator));

void ClanTab::Awake() {
    Tab::Awake();
    ChatManager::ClanTabIndicatorUpdated += engine::Delegate<void(const std::string&)>(this, &ClanTab::OnIndicatorTextUpdated);
}

void ClanTab::OnDestroy() {
    // The event is static and does not go with the tab; a delegate left in it would call into a
    // destroyed object.
    ChatManager::ClanTabIndicatorUpdated -= engine::Delegate<void(const std::string&)>(this, &ClanTab::OnIndicatorTextUpdated);
    Tab::OnDestroy();
}

void ClanTab::OnIndicatorTextUpdated(const std::string& text) {
    if (requestsIndicator) requestsIndicator->SetValue(ChatManager::ShownBadge(text));
}

void ClanTab::UpdateLabels() {
    const std::string clan = Localizer::GetText("lblClan");
    const ::Clan* own = ProfileInfo::Clan().get();
    const std::string text = own != nullptr && !own->name.empty() ? fmt::format("{0}: {1}", clan, ShownName(own->name)) : clan;
    for (const engine::Ref<ui::TextMesh>& label : labels) {
        if (label) label->SetText(text);
    }
}
