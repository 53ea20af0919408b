/*
 * Selects the service in use; each service holds its own listener, so set it again after
 * `SetCurrent` installs another.
 */
#include "platform/sdk/offer_wall.h"

namespace sdk {
namespace {

OfferWall g_unavailableOfferWall;
OfferWall* g_currentOfferWall = &g_unavailableOfferWall;

}  // namespace

OfferWall& OfferWall::Current() { return *g_currentOfferWall; }

void OfferWall::SetCurrent(OfferWall* service) { g_currentOfferWall = service != nullptr ? service : &g_unavailableOfferWall; }

}  // namespace sdk
