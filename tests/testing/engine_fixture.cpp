#include "tests/testing/engine_fixture.h"

#include "platform/engine/application.h"

namespace kr_test {

EngineTest::EngineTest() : m_runtime(std::make_unique<engine::Runtime>()), runtime(*m_runtime) {
    engine::Application::SetPersistentDataPath(dataDir.Path().string());
}

EngineTest::~EngineTest() = default;

void EngineTest::TearDown() { m_runtime.reset(); }

}  // namespace kr_test
