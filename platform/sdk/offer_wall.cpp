#include "platform/sdk/offer_wall.h"

namespace sdk {
namespace {

OfferWall g_unavailable;
OfferWall* g_current = &g_unavailable;

}  // namespace

OfferWall& OfferWall::Current() { return *g_current; }

void OfferWall::SetCurrent(OfferWall* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
