// The catalogue of tests/fixtures/catalogue/catalogue.json built into the game data's
// catalogues, over a running GameData whose game clock the test sets, with an empty garage.
// Every record kind has one well-formed and one malformed entry there. One per test.
#pragma once

#include "platform/engine/json_fwd.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {

class CatalogueTest : public EngineTest {
public:
    // A game-clock time, and the same as Unix time.
    static constexpr double kNow = 1'000'000.0;
    static constexpr double kNowUnix = kNow + GameData::TIME_BUGFIX_1970_SECONDS;

    // The fixture file, parsed.
    static const Json& Document();
    // Element `index` of the list `key` (for "modules", the member `key`).
    static const Json& Element(const char* list, int index);
    // Gives the player vehicle `id` (owned and installed) with `upgrades` JSON.
    static void Own(int id, const Json& upgrades);

protected:
    CatalogueTest();
    ~CatalogueTest() override;
};

}  // namespace kr_test
