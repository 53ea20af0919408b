/*
 * Holds the service in use and, separately, one receiver of install data, which therefore stays
 * registered when the service is swapped.
 */
#include "platform/sdk/attribution.h"

#include <utility>

namespace sdk {
namespace {

Attribution g_unavailableAttribution;
Attribution* g_currentAttribution = &g_unavailableAttribution;
Attribution::ConversionDataReceiver g_receiver;

}  // namespace

Attribution& Attribution::Current() { return *g_currentAttribution; }

void Attribution::SetCurrent(Attribution* service) { g_currentAttribution = service != nullptr ? service : &g_unavailableAttribution; }

void Attribution::SetConversionDataReceiver(ConversionDataReceiver receiver) { g_receiver = std::move(receiver); }

void Attribution::DeliverConversionData(const std::string& data) {
    // Data that arrives while no receiver is set is dropped, not kept for a later one.
    if (g_receiver) g_receiver(data);
}

}  // namespace sdk
