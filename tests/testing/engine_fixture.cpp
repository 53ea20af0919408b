#include "tests/testing/engine_fixture.h"

#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/render/quality_settings.h"

namespace kr_test {

EngineTest::EngineTest() : m_runtime(std::make_unique<engine::Runtime>()), runtime(*m_runtime) {
    engine::Application::SetPersistentDataPath(dataDir.Path().string());
}

EngineTest::~EngineTest() = default;

// A test that reads its own resources, turns the screen or picks another quality table or level
// leaves the next test the default folder, the landscape phone screen and the quality levels the
// process starts with.
void EngineTest::TearDown() {
    m_runtime.reset();
    engine::Resources::SetRoot({});
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, true);
    engine::Screen::SetDpi(engine::Screen::kDefaultDpi);
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
    render::QualitySettings::RestoreDefaults();
}

}  // namespace kr_test
