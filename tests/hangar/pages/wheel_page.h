// A wheel-of-fortune page for tests: its wrapper, a wheel whose grid holds the sectors 1 to `count`
// (each paying 10 silver) and the page's references to both. Test thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/gui/containers/factory.h"
#include "src/hangar/pages/fortune_page.h"
#include "src/hangar/pages/roulett_item.h"
#include "src/hangar/pages/roulett_item_info.h"

namespace kr_test {

// Plain pointers to objects the engine owns; they are good for as long as the page's object lives.
struct WheelPage {
    FortunePage* page = nullptr;
    std::vector<RoulettItem*> items;
};

// Needs the resource root set beforehand, since the sector prefab is loaded from it. A count of 0
// gives a wheel without sectors and an empty items list.
inline WheelPage MakeWheelPage(int count) {
    WheelPage made;
    engine::GameObject* object = engine::GameObject::Create("FortunePage");
    object->SetActive(false);
    engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
    engine::GameObject* wheel = engine::GameObject::Create("Wheel");
    wheel->transform()->SetParent(object->transform());
    auto* factory = wheel->AddComponent<Factory>();
    factory->itemsParent = wheel->transform();
    factory->cols = 1;
    made.page = object->AddComponent<FortunePage>();
    made.page->roulettSprite = wheel->transform();
    made.page->roulettFactory = factory;
    // The page wakes here with its wheel and factory set. The prefab can follow later because it
    // is first needed by CreateAll.
    object->SetActive(true);
    factory->prefab = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/RoulettItem");
    std::vector<std::any> sectors;
    for (int sector = 1; sector <= count; ++sector) {
        // Doubled braces are fmt's escape for single ones: sector 3 becomes {"sector": 3, "type":
        // "money", "money": {"value": 10}}.
        sectors.emplace_back(std::make_shared<RoulettItemInfo>(
            Json::parse(fmt::format(R"({{"sector": {0}, "type": "money", "money": {{"value": 10}}}})", sector))));
    }
    factory->CreateAll(sectors, nullptr, true, nullptr);
    // Taken in the order of the factory's list; an entry of another type would leave a null in its
    // place, not shift the rest.
    for (const Factory::Entry& entry : factory->Items()) made.items.push_back(dynamic_cast<RoulettItem*>(entry.Get()));
    return made;
}

}  // namespace kr_test
