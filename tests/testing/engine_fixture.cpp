#include "tests/testing/engine_fixture.h"

#include "platform/engine/application.h"
#include "platform/engine/resources.h"

namespace kr_test {

EngineTest::EngineTest() : m_runtime(std::make_unique<engine::Runtime>()), runtime(*m_runtime) {
    engine::Application::SetPersistentDataPath(dataDir.Path().string());
}

EngineTest::~EngineTest() = default;

// A test that reads its own resources leaves the next test the default folder.
void EngineTest::TearDown() {
    m_runtime.reset();
    engine::Resources::SetRoot({});
}

}  // namespace kr_test
