// `BankPage`: the hangar page "Bank" with its currency list. The list holds the offer wall's entry
// while the wall has content, and is rebuilt when the page shows and when new content is
// announced (`OfferWallContentReceived`). A component of the page object; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/containers/factory.h"
#include "src/hangar/hangar_page.h"

class EventInfo;

class BankPage : public HangarPage {
public:
    static constexpr const char* kPageName = "Bank";

    // Set in the scene: the currency list, whose template is the offer wall's entry.
    engine::Ref<Factory> factory;

protected:
    void Create() override;
    void Destroy() override;
    void Show() override;

private:
    void OnContentReceived(EventId id, EventInfo* info);
    void RebuildItems();
};
