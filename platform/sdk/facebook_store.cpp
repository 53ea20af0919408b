#include "platform/sdk/facebook_store.h"

namespace sdk {
namespace {

FacebookStore g_unavailable;
FacebookStore* g_current = &g_unavailable;

}  // namespace

FacebookStore& FacebookStore::Current() { return *g_current; }

void FacebookStore::SetCurrent(FacebookStore* store) { g_current = store != nullptr ? store : &g_unavailable; }

}  // namespace sdk
