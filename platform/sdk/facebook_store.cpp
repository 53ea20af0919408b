/*
 * Hands out the installed store SDK, or the unavailable default after a null; the caller of
 * `SetCurrent` keeps ownership of its object.
 */
#include "platform/sdk/facebook_store.h"

namespace sdk {
namespace {

FacebookStore g_unavailableFacebookStore;
FacebookStore* g_currentFacebookStore = &g_unavailableFacebookStore;

}  // namespace

FacebookStore& FacebookStore::Current() { return *g_currentFacebookStore; }

void FacebookStore::SetCurrent(FacebookStore* store) { g_currentFacebookStore = store != nullptr ? store : &g_unavailableFacebookStore; }

}  // namespace sdk
