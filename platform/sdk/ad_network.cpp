#include "platform/sdk/ad_network.h"

namespace sdk {
namespace {

AdNetwork g_unavailable;
AdNetwork* g_current = &g_unavailable;

}  // namespace

AdNetwork& AdNetwork::Current() { return *g_current; }

void AdNetwork::SetCurrent(AdNetwork* network) { g_current = network != nullptr ? network : &g_unavailable; }

}  // namespace sdk
