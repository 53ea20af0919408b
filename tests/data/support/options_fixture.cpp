/*
 * Builds a GameData for each test and feeds it an options document wrapped as a server answer. The
 * file is parsed once into a shared constant, which each test copies into `document` before
 * changing it. Readers and links added during a test are noted down and undone in the destructor.
 */
#include "tests/data/support/options_fixture.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/engine/game_object.h"
#include "src/core/json_prefs.h"
#include "platform/engine/json_text.h"

namespace kr_test {

OptionsTest::OptionsTest() : document(Fixture()) {
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    // The title and locale lines of the game data's creation are not the options' to count.
    log.Clear();
}

const Json& OptionsTest::Fixture() {
    static const Json fixture = [] {
        std::ifstream file(KR_SOURCE_DIR "/content/options/options.json");
        std::stringstream text;
        text << file.rdbuf();
        // A missing or malformed file gives a null Json here, so the failure shows up in the
        // tests' own checks.
        return JsonText::Parse(text.str()).value_or(Json());
    }();
    return fixture;
}

OptionsTest::~OptionsTest() {
    for (const std::string& path : m_registered) OptionsSections::Register(path, nullptr);
    for (const std::function<void()>& uninstall : m_uninstalls) uninstall();
}

void OptionsTest::Register(std::string path, OptionsSections::Reader reader) {
    // The path is copied before the next line moves it away.
    m_registered.push_back(path);
    OptionsSections::Register(std::move(path), std::move(reader));
}

bool OptionsTest::Load(const Json& options) {
    const Json answer = {{"status", 1}, {"options", options}};
    JsonPrefs prefs(&answer);
    prefs.BeginGroup("options");
    const bool result = data->LoadServerOptions(prefs);
    EXPECT_EQ(prefs.Group(), "options");
    return result;
}

}  // namespace kr_test
