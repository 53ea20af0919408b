// `SpecialOffer`: the wrapper every card of the special offers page carries first. The grid talks
// to it; it hands the grid's calls to the kind's card on the same object, shows the time left to
// the common end of the offers, and removes its card at that end. A component of each card
// template; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/containers/i_item.h"

class EventInfo;
namespace ui {
class TextMesh;
}

class SpecialOffer : public engine::Behaviour, public IItem {
public:
    engine::Ref<ui::TextMesh> lblRemains;

    static bool SpecialOfferIsActive();
    IItem* BaseItem() const { return baseItem; }

    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override;
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override;
    engine::Transform* MainTransform() override;
    void UpdateElements() override { OnTimerTick(EventId::Manual, nullptr); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A card made on a hidden page may go without ever waking, and then without OnDestroy.
    ~SpecialOffer() override;

    void OffersEndTimeHandler();
    void OnTimerTick(EventId id, EventInfo* info);

private:
    void CleanUp();

    IItem* baseItem = nullptr;
    bool onDestroyWasCalled = false;
};
