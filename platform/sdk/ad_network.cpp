/*
 * Keeps the network in use behind a never-null pointer; listeners stay with their own network
 * object when `SetCurrent` swaps it.
 */
#include "platform/sdk/ad_network.h"

namespace sdk {
namespace {

AdNetwork g_unavailableAdNetwork;
AdNetwork* g_currentAdNetwork = &g_unavailableAdNetwork;

}  // namespace

AdNetwork& AdNetwork::Current() { return *g_currentAdNetwork; }

void AdNetwork::SetCurrent(AdNetwork* network) { g_currentAdNetwork = network != nullptr ? network : &g_unavailableAdNetwork; }

}  // namespace sdk
