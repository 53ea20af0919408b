/*
 * Ties the Halloween camouflage to one title and makes ownerships from the record's lifetime.
 */
#include "src/data/records/pattern_data.h"

#include "src/data/game_titles.h"

bool PatternData::IsForHalloween() const { return GameTitles::IsGame(Game::Ugrastan) && id == HALOWEEN_CAMO_ID_UG; }

std::shared_ptr<PurchasedPattern> PatternData::ToPurchased() const {
    return std::make_shared<PurchasedPattern>(id, Lifetime());
}
