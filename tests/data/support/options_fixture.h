// The server options of content/options/options.json (the devserver's document) read into a
// running GameData: each test gets its own copy of the document to change, loads it as the
// "options" key of an answer and checks the members. One per test; the section readers a test
// registers through it are removed when it ends, and so are the links it installs through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "src/data/game_data.h"
#include "src/core/upward_link.h"
#include "src/data/options_sections.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {

class OptionsTest : public EngineTest {
protected:
    OptionsTest();
    ~OptionsTest() override;

    // The fixture document, parsed once per process.
    static const Json& Fixture();
    // Reads `options` as the answer's "options" object; checks the reader's group comes back.
    bool Load(const Json& options);
    // Registers a reader that lives as long as the test.
    void Register(std::string path, OptionsSections::Reader reader);
    // Installs a link to `implementation` (which outlives the test's loads) until the test ends.
    template <class Interface>
    void Install(Interface& implementation) {
        UpwardLink<Interface>::Install(&implementation);
        m_uninstalls.emplace_back([] { UpwardLink<Interface>::Install(nullptr); });
    }

    Json document;
    GameData* data = nullptr;

private:
    std::vector<std::string> m_registered;
    std::vector<std::function<void()>> m_uninstalls;
};

}  // namespace kr_test
