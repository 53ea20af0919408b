/*
 * Registers the test components and assets with their stored fields and records life-cycle calls
 * in one shared log. Each Probe hook appends the object's name and the hook, so a test reads the
 * order of calls across several objects. The log lives for the whole process, and a test that
 * needs an empty one must clear it first.
 */
#include "tests/engine/test_components.h"

#include "platform/engine/component_registry.h"

namespace engine_test {

std::vector<std::string>& LifecycleLog() {
  static std::vector<std::string> log;
  return log;
}

void Probe::Awake() {
  // Keeps the value ratio had when Awake ran, which tells whether stored fields were filled in
  // before the hook.
  ratioAtAwake = ratio;
  LifecycleLog().push_back(name() + ":Awake");
}
void Probe::OnEnable() { LifecycleLog().push_back(name() + ":OnEnable"); }
void Probe::OnDisable() { LifecycleLog().push_back(name() + ":OnDisable"); }
void Probe::OnDestroy() { LifecycleLog().push_back(name() + ":OnDestroy"); }

namespace {

// The numbers repeat the values of Mode and must change with them; an unknown name gives no value,
// which stays distinct from 0 for Idle.
std::optional<int64_t> ModeByName(std::string_view name) {
  if (name == "Idle") return 0;
  if (name == "Patrol") return 2;
  if (name == "Attack") return 5;
  return std::nullopt;
}

}  // namespace

KR_RECORD(Waypoint, KR_FIELD(label), KR_FIELD(point));
KR_COMPONENT(Probe, KR_FIELD(flag), KR_FIELD(count), KR_FIELD(big), KR_FIELD(small), KR_FIELD(ratio), KR_FIELD(precise),
             KR_FIELD(text), KR_ENUM_FIELD(mode, ModeByName), KR_FIELD(v2), KR_FIELD(v3), KR_FIELD(v4),
             KR_FIELD(rotation), KR_FIELD(colour), KR_FIELD(ids), KR_FIELD(waypoints), KR_FIELD(target),
             KR_FIELD(peer), KR_FIELD(anchor), KR_FIELD(targets), KR_FIELD(shell), KR_FIELD(note));
KR_DERIVED_COMPONENT(DerivedProbe, Probe, KR_FIELD(extra));
KR_DATA_ASSET(TestSettings, KR_FIELD(appId), KR_FIELD(groupIds), KR_ENUM_FIELD(mode, ModeByName), KR_FIELD(note));

}  // namespace engine_test
