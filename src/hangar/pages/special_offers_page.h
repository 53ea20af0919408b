// `SpecialOffersPage`: "SpecialOffersPage", one scrolling grid of every catalogue item on an
// active discount while a sale is on: vehicles (not owned, not the free one), decals, camouflage
// patterns and consumable kits, gold before silver, each from the dearest. The grid is built over
// frames and rebuilt from scratch on every profile load and settings submit, a running build
// being stopped first; at the common end of the offers the page goes back and removes itself.
// A hangar page made by the pager; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "src/data/price.h"
#include "src/hangar/hangar_page.h"

class EntityData;
class Factory;

class SpecialOffersPage : public HangarPage {
public:
    static constexpr const char* kPageName = "SpecialOffersPage";

    // One card to make.
    struct ContainerForAllSpecialOffersItems {
        enum class Currency : std::int32_t { gold = 1, silver = 2 };

        std::shared_ptr<engine::ObjectTemplate> prefab;
        double valueForComparsion = 0.0;
        Currency currency = Currency::silver;
        std::vector<std::any> paramS;
    };
    using Currency = ContainerForAllSpecialOffersItems::Currency;

    engine::Ref<Factory> factory;
    std::shared_ptr<engine::ObjectTemplate> vehicleOfferPrefab;
    std::shared_ptr<engine::ObjectTemplate> decalOfferPrefab;
    std::shared_ptr<engine::ObjectTemplate> patternOfferPrefab;
    std::shared_ptr<engine::ObjectTemplate> kitOfferPrefab;

    static Currency GetTypeOfCurrency(ProfileInfo::PriceCurrency currency);

    void InitSpecialOffers();
    void CreateOrUpdateItems();
    void OffersEndTimeHandler();
    bool IsBuilding() const { return static_cast<bool>(m_build); }
    const std::vector<ContainerForAllSpecialOffersItems>& ListOfOffers() const { return listOfOffers; }

protected:
    void Init() override;
    void Destroy() override;

private:
    engine::Routine Build();
    void Add(const std::shared_ptr<engine::ObjectTemplate>& prefab, const EntityData& record, std::any parameter);
    void OnRebuild(EventId, EventInfo*) { CreateOrUpdateItems(); }

    std::vector<ContainerForAllSpecialOffersItems> listOfOffers;
    engine::RoutineHandle m_build;
    bool m_listening = false;
};
