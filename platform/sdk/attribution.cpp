#include "platform/sdk/attribution.h"

#include <utility>

namespace sdk {
namespace {

Attribution g_unavailable;
Attribution* g_current = &g_unavailable;
Attribution::ConversionDataReceiver g_receiver;

}  // namespace

Attribution& Attribution::Current() { return *g_current; }

void Attribution::SetCurrent(Attribution* service) { g_current = service != nullptr ? service : &g_unavailable; }

void Attribution::SetConversionDataReceiver(ConversionDataReceiver receiver) { g_receiver = std::move(receiver); }

void Attribution::DeliverConversionData(const std::string& data) {
    if (g_receiver) g_receiver(data);
}

}  // namespace sdk
