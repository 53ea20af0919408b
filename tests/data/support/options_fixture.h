// The server options of content/options/options.json (the devserver's document) read into a
// running GameData: each test gets its own copy of the document to change, loads it as the
// "options" key of an answer and checks the members. One per test; static state starts fresh
// because every test runs in its own process.
#pragma once

#include "platform/engine/json_fwd.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {

class OptionsTest : public EngineTest {
protected:
    OptionsTest();

    // The fixture document, parsed once per process.
    static const Json& Fixture();
    // Reads `options` as the answer's "options" object; checks the reader's group comes back.
    bool Load(const Json& options);

    Json document;
    GameData* data = nullptr;
};

}  // namespace kr_test
