// Components and assets registered only for the engine tests of scenes, templates and resources:
// every kind of stored field, and a log of life-cycle calls in the order they ran.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/engine/text_asset.h"
#include "tests/testing/log_capture.h"

namespace engine_test {

enum class Mode : int32_t { Idle = 0, Patrol = 2, Attack = 5 };

struct Waypoint {
  std::string label;
  engine::Vector3 point;
};

// "<object name>:<hook>" for every hook of every Probe, in call order.
std::vector<std::string>& LifecycleLog();

class Probe : public engine::Behaviour {
public:
  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  uint8_t small = 0;
  float ratio = 0.0f;
  double precise = 0.0;
  std::string text;
  Mode mode = Mode::Idle;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion rotation;
  engine::Color colour;
  std::vector<int32_t> ids;
  std::vector<Waypoint> waypoints;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> peer;
  engine::Ref<engine::Transform> anchor;
  std::vector<engine::Ref<engine::GameObject>> targets;
  std::shared_ptr<engine::ObjectTemplate> shell;
  std::shared_ptr<engine::TextAsset> note;

  float ratioAtAwake = -1.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class DerivedProbe : public Probe {
public:
  float extra = 0.0f;
};

class TestSettings : public engine::DataAsset {
public:
  int32_t appId = 0;
  std::vector<int32_t> groupIds;
  Mode mode = Mode::Idle;
  std::shared_ptr<engine::TextAsset> note;
  bool loaded = false;
  void OnLoaded() override { loaded = true; }
};

// A fresh runtime, captured logs and the content folder of tests/fixtures.
class ContentTest : public ::testing::Test {
protected:
  ContentTest() {
    engine::Application::SetStreamingAssetsPath(KR_SOURCE_DIR "/tests/fixtures");
    LifecycleLog().clear();
  }
  ~ContentTest() override { engine::Resources::SetRoot({}); }

  engine::Runtime runtime;
  kr_test::LogCapture log;
};

}  // namespace engine_test
