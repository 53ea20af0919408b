// `CountryTab`: the chat's tab of a country room: its labels name the room ("lblStatsCountry" with
// the room's name) and its flag sprites show the room's code in lower case, or "xx" where the
// atlas has no frame of that code. Made by the chat controller from the country tab template;
// owned by the tab strip once added; main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "src/friends/chat_models.h"
#include "src/gui/containers/tab.h"

namespace engine {
class ObjectTemplate;
}
namespace ui {
class BaseSprite;
}

class CountryTab : public Tab {
public:
    // Set in the template.
    std::vector<engine::Ref<ui::BaseSprite>> flags;

    // Null (logged) when the template makes no country tab.
    static CountryTab* Create(ChatRoomKind room, const engine::ObjectTemplate& prefab,
                              std::shared_ptr<const KR::Models::Room> roomModel);

    void UpdateLabels() override;
    void Flag(std::string_view name);

private:
    std::shared_ptr<const KR::Models::Room> roomModel;
};
