/*
 * Builds a country room's tab in steps: the base class makes it from the template, the room model
 * is stored, and then the labels and flags that depend on the model are filled in.
 */
#include "src/friends/country_tab.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "src/core/shown_name.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(CountryTab, Tab, KR_FIELD(flags));

CountryTab* CountryTab::Create(ChatRoomKind room, const engine::ObjectTemplate& prefab,
                               std::shared_ptr<const KR::Models::Room> roomModel) {
    CountryTab* tab = Tab::Create<CountryTab>(room, prefab);
    if (tab == nullptr) return nullptr;
    tab->roomModel = std::move(roomModel);
    // The model must be stored before this call, since UpdateLabels leaves the labels untouched
    // without one.
    tab->UpdateLabels();
    tab->Flag("xx");
    if (tab->roomModel != nullptr && !tab->roomModel->Code.empty()) {
        std::string code = tab->roomModel->Code;
        // "DE" becomes "de". The parameter is an unsigned char because tolower is undefined for
        // negative values other than EOF.
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // A code without a frame leaves "xx" standing.
        tab->Flag(code);
    }
    return tab;
}

void CountryTab::UpdateLabels() {
    if (roomModel == nullptr) return;
    const std::array parameters{ShownName(roomModel->Name)};
    const std::string text = Localizer::GetText("lblStats" + EnumNames::Name(roomModel->type), parameters);
    for (const engine::Ref<ui::TextMesh>& label : labels) {
        if (label) label->SetText(text);
    }
}

void CountryTab::Flag(std::string_view name) {
    for (const engine::Ref<ui::BaseSprite>& flag : flags) {
        if (flag) flag->SetSprite(name);
    }
}
