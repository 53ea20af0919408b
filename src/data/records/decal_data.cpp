/*
 * Picks the Victory Day sticker id by the running title and makes ownerships from the record's
 * lifetime.
 */
#include "src/data/records/decal_data.h"

#include "src/data/game_titles.h"

bool DecalData::IsForVictoryDay() const {
    return id == (GameTitles::IsGame(Game::Polvane) ? VICTORY_DAY_STICKER_ID_PV : VICTORY_DAY_STICKER_ID_DEFAULT);
}

std::shared_ptr<PurchasedDecal> DecalData::ToPurchased() const { return std::make_shared<PurchasedDecal>(id, Lifetime()); }
