#include "tests/testing/engine_fixture.h"

#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"

namespace kr_test {

EngineTest::EngineTest() : m_runtime(std::make_unique<engine::Runtime>()), runtime(*m_runtime) {
    engine::Application::SetPersistentDataPath(dataDir.Path().string());
}

EngineTest::~EngineTest() = default;

// A test that reads its own resources or turns the screen leaves the next test the default
// folder and the landscape phone screen the process starts with.
void EngineTest::TearDown() {
    m_runtime.reset();
    engine::Resources::SetRoot({});
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, true);
    engine::Screen::SetDpi(engine::Screen::kDefaultDpi);
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
}

}  // namespace kr_test
