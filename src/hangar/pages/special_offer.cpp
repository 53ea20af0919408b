/*
 * Forwards the grid's calls to another IItem on the same object, which Initialize looks up and
 * keeps as a plain pointer. Ticks are heard only between OnEnable and OnDisable, while the
 * end-of-offers subscription lasts from Initialize to CleanUp, so a disabled card can still be
 * removed on time.
 */
#include "src/hangar/pages/special_offer.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/text_mesh.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/kroval_timer.h"
#include "src/data/game_data.h"
#include "src/startup/localizer.h"

KR_COMPONENT(SpecialOffer, KR_FIELD(lblRemains));

// The end second is already outside the offer, and a negative end time, meaning no common end,
// gives false for a normal clock.
bool SpecialOffer::SpecialOfferIsActive() {
    return GameData::CorrectedCurrentTimeStamp() < static_cast<double>(GameData::offersEndTime);
}

engine::Vector2 SpecialOffer::GetSize() const { return baseItem != nullptr ? baseItem->GetSize() : engine::Vector2{}; }

std::string SpecialOffer::GetUniqId() const { return baseItem != nullptr ? baseItem->GetUniqId() : std::string(); }

// Until a base item is found, the card's own transform stands in, so the result does not depend on
// Initialize having run.
engine::Transform* SpecialOffer::MainTransform() { return baseItem != nullptr ? baseItem->MainTransform() : transform(); }

void SpecialOffer::Initialize(const std::vector<std::any>& parameters) {
    baseItem = nullptr;
    for (IItem* item : gameObject()->GetComponents<IItem>()) {
        // The wrapper is an IItem too, so the search must skip it; forwarding to itself would
        // recurse without end.
        if (item != this) {
            baseItem = item;
            break;
        }
    }
    if (baseItem != nullptr) baseItem->Initialize(parameters);
    OnTimerTick(EventId::Manual, nullptr);
    // Offers without a common end have no countdown and stay until the next rebuild.
    if (GameData::offersEndTime >= 0) KrovalTimer::Subscribe(GameData::offersEndTime, {this, &SpecialOffer::OffersEndTimeHandler}, false);
}

void SpecialOffer::OnEnable() {
    // No ticks arrive while the card is disabled, so the label is brought up to date before
    // listening again.
    OnTimerTick(EventId::Manual, nullptr);
    Dispatcher::Subscribe(EventId::TimerTick, {this, &SpecialOffer::OnTimerTick}, Dispatcher::NORMAL_PRIORITY);
}

void SpecialOffer::OnDisable() { Dispatcher::Unsubscribe(EventId::TimerTick, {this, &SpecialOffer::OnTimerTick}); }

void SpecialOffer::OnDestroy() { CleanUp(); }

SpecialOffer::~SpecialOffer() { CleanUp(); }

void SpecialOffer::CleanUp() {
    // The end handler, OnDestroy and the destructor can all come here for one card; the flag lets
    // the first call do the work.
    if (onDestroyWasCalled) return;
    onDestroyWasCalled = true;
    // At every time: the end time may have changed since the card subscribed.
    KrovalTimer::Unsubscribe({this, &SpecialOffer::OffersEndTimeHandler});
}

void SpecialOffer::OffersEndTimeHandler() {
    if (gameObject() == nullptr) return;
    gameObject()->SetActive(false);
    CleanUp();
    engine::Object::Destroy(gameObject());
}

void SpecialOffer::OnTimerTick(EventId id, EventInfo*) {
    // A negative end time has no remaining time to show, so the label is left as it is.
    if (!Localizer::Loaded() || gameObject() == nullptr || !lblRemains || GameData::offersEndTime < 0) return;
    if (id != EventId::Manual && !gameObject()->activeInHierarchy()) return;
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    lblRemains->SetText(Clock::GetTimerString(GameData::offersEndTime - now, false));
}
