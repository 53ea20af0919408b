/*
 * Turns a ping into a `helper` state by two inclusive upper bounds.
 */
#include "src/startup/ping_indicator.h"

#include "platform/engine/component_registry.h"
#include "src/gui/widgets/activation_script.h"

KR_COMPONENT(PingIndicator, KR_FIELD(helper), KR_FIELD(pingGood), KR_FIELD(pingNormal));

void PingIndicator::Start() {
    if (helper) helper->SetState(0);
}

void PingIndicator::SetPing(std::int32_t ping) {
    if (!helper) return;
    // With the default thresholds 100 is still good, 101 to 250 normal and 251 bad.
    if (ping <= pingGood) {
        helper->SetState(1);
    } else if (ping <= pingNormal) {
        helper->SetState(2);
    } else {
        helper->SetState(3);
    }
}
