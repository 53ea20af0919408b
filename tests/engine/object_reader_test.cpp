/*
 * Builds GameObjects from JSON scene fixtures and compares them with expectations written out by
 * hand. Build turns a scene name into root objects, and the tests walk down from those through
 * transforms and components to the fields. Two records are checked besides the objects: the error
 * log, for what the reader rejected, and LifecycleLog, for the order in which components woke. The
 * expected values mirror the fixture files, so a scene and its test have to be changed together.
 */
#include "platform/engine/object_reader.h"

#include <gtest/gtest.h>

#include "platform/engine/content_file.h"
#include "platform/engine/scene_manager.h"
#include "tests/engine/test_components.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

class ObjectReaderTest : public ContentTest {
protected:
  // Reads the scene's JSON and gives its "objects" array to a reader. The path passed to the
  // reader is what its messages start with, such as "scenes/broken: ", so the expected log lines
  // below depend on how it is put together here.
  std::vector<GameObject*> Build(const char* scene) {
    const std::string path = std::string("scenes/") + scene;
    auto text = engine::ReadContentFile(KR_SOURCE_DIR "/tests/fixtures/scenes", scene, ".json");
    EXPECT_TRUE(text.has_value()) << path;
    engine::ObjectReader reader(path);
    return reader.BuildAll(Json::parse(*text)["objects"]);
  }
};

TEST_F(ObjectReaderTest, NestedObjectsHoldEveryKindOfField) {
  const std::vector<GameObject*> roots = Build("full");
  // No error may be logged for a well-formed scene. The first entry is printed on failure, and the
  // empty check keeps Entries()[0] from being read when there is none.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  ASSERT_EQ(roots.size(), 2u);
  GameObject* base = roots[0];
  EXPECT_EQ(base->name(), "Base");
  EXPECT_EQ(base->tag(), "Player");
  EXPECT_EQ(base->layer(), 8);
  EXPECT_EQ(base->transform()->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(base->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(roots[1]->name(), "Sun");

  Probe* probe = base->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, -42);
  // This is 2^53 + 1, which a double cannot hold: a reader that passed 64-bit integers through a
  // double would give 9007199254740992.
  EXPECT_EQ(probe->big, 9007199254740993LL);
  EXPECT_EQ(probe->small, 200);
  EXPECT_FLOAT_EQ(probe->ratio, 1.5f);
  EXPECT_DOUBLE_EQ(probe->precise, 0.125);
  EXPECT_EQ(probe->text, "héllo");
  EXPECT_EQ(probe->mode, Mode::Attack);
  EXPECT_EQ(probe->v2, (engine::Vector2{1, 2}));
  EXPECT_EQ(probe->v4, (engine::Vector4{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(probe->rotation.y, 0.7071068f);
  EXPECT_FLOAT_EQ(probe->colour.g, 0.5f);
  EXPECT_EQ(probe->ids, (std::vector<int32_t>{3, 1, 4}));
  ASSERT_EQ(probe->waypoints.size(), 2u);
  EXPECT_EQ(probe->waypoints[0].label, "gate");
  EXPECT_EQ(probe->waypoints[0].point, (Vector3{0, 0, 10}));
  EXPECT_EQ(probe->waypoints[1].point, Vector3::zero());
  ASSERT_NE(probe->shell, nullptr);
  EXPECT_EQ(probe->shell->path(), "Common/Turret");
  ASSERT_NE(probe->note, nullptr);
  EXPECT_EQ(probe->note->text(), "Hello, tank.\n");

  // The hierarchy is Base, then turret, then barrel, each the first child of the one before. The
  // reference checks below compare pointers with these objects, so they prove identity and not
  // just equal contents.
  GameObject* turret = base->transform()->GetChild(0)->gameObject();
  GameObject* barrel = turret->transform()->GetChild(0)->gameObject();
  auto* derived = barrel->GetComponent<DerivedProbe>();
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(probe->target.Get(), barrel);
  EXPECT_EQ(probe->peer.Get(), derived);  // a reference forwards in the file
  EXPECT_EQ(probe->anchor.Get(), turret->transform());  // an object id for a component field
  // A null entry keeps its place in the list: three entries are read and the middle one is null,
  // so the later index still matches the file.
  ASSERT_EQ(probe->targets.size(), 3u);
  EXPECT_EQ(probe->targets[0].Get(), turret);
  EXPECT_EQ(probe->targets[1].Get(), nullptr);
  EXPECT_EQ(probe->targets[2].Get(), base);
  // The two probes refer to each other, so whichever is read first names one that comes later.
  // References can therefore only be settled once both components exist.
  EXPECT_EQ(derived->peer.Get(), probe);
  EXPECT_FLOAT_EQ(derived->ratio, 7.0f);  // a base class field
  EXPECT_FLOAT_EQ(derived->extra, 2.5f);
  EXPECT_EQ(derived->mode, Mode::Patrol);
  EXPECT_FALSE(derived->enabled());
  EXPECT_FALSE(barrel->activeSelf());
}

TEST_F(ObjectReaderTest, AwakeAndOnEnableSeeTheFieldsAndOnlyActiveObjectsWake) {
  const std::vector<GameObject*> roots = Build("full");
  Probe* probe = roots[0]->GetComponent<Probe>();
  // Awake must run after the fields are filled: the value it saw is already the 1.5 from the file.
  EXPECT_FLOAT_EQ(probe->ratioAtAwake, 1.5f);
  // The whole log is compared, so an entry from the DerivedProbe would fail the test. That one is
  // disabled and sits on the inactive barrel.
  EXPECT_EQ(LifecycleLog(), (std::vector<std::string>{"Base:Awake", "Base:OnEnable"}));
  EXPECT_TRUE(roots[0]->activeInHierarchy());
}

TEST_F(ObjectReaderTest, MalformedPartsAreLoggedWithTheirPlaceAndTheRestLoads) {
  const std::vector<GameObject*> roots = Build("broken");
  ASSERT_EQ(roots.size(), 1u);
  GameObject* base = roots[0];
  // A rejected value leaves the field at its default: layer 40 lies outside 0..31, so the layer
  // stays 0. The same goes for the count, the references and the mode below.
  EXPECT_EQ(base->layer(), 0);
  Probe* probe = base->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 0);
  // Good fields on the same component still load, although others beside them were rejected.
  EXPECT_FLOAT_EQ(probe->ratio, 3.0f);
  EXPECT_EQ(probe->text, "kept");
  EXPECT_EQ(probe->target.Get(), nullptr);
  EXPECT_EQ(probe->peer.Get(), nullptr);
  EXPECT_EQ(probe->mode, Mode::Idle);
  EXPECT_EQ(base->transform()->childCount(), 1);
  EXPECT_EQ(base->componentCount(), 2);  // the transform and the probe

  // Each line names the scene, the object and the field or index, so that a mistake can be found
  // in the file. An object that is no JSON object has no name of its own: it is reported under its
  // parent, or under "(root)" at the top level.
  const char* expected[] = {
      "scenes/broken: Base: layer 40 is outside 0..31",
      "scenes/broken: Base: components[0]: unknown component type \"Missing\"; left out",
      "scenes/broken: Base: Probe.count: expected an integer, got a string",
      "scenes/broken: Base: Probe.unknownField: no stored field of that name",
      "scenes/broken: Base: Probe.target: reference 99 is not an object of this file; left null",
      "scenes/broken: Base: Probe.peer: reference 5 is not a component of the field's type of this file; left null",
      "scenes/broken: Base: Probe.mode: \"Sideways\" is no member of the enumeration",
      "scenes/broken: Base: Probe.v3: expected an array of 3 numbers, got an array",
      "scenes/broken: Base: components[2]: a component needs its \"type\"; left out",
      "scenes/broken: Base: expected an object, got an integer",
      "scenes/broken: (root): expected an object, got a string",
  };
  for (const char* line : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
  // Comparing the count as well makes an extra or repeated error fail the test, which the search
  // for each line alone would not notice.
  EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(expected)));
}

// A template named in a scene is built whole, awake, once the scene's own objects are; a path that
// does not load or is no text is reported and left out.
TEST_F(ObjectReaderTest, TemplatesNamedInASceneAreBuiltAfterItsObjectsWake) {
  const std::vector<GameObject*> roots = Build("with_templates");
  ASSERT_EQ(roots.size(), 1u);
  GameObject* arena = roots[0];
  // Only the template that loads adds a child; the missing path and the integer leave nothing
  // behind.
  ASSERT_EQ(arena->transform()->childCount(), 1);
  GameObject* turret = arena->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(turret->name(), "Turret");
  EXPECT_TRUE(turret->activeInHierarchy());
  Probe* probe = turret->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  // The template's fields are also filled before its Awake runs.
  EXPECT_FLOAT_EQ(probe->ratioAtAwake, 4.0f);
  ASSERT_NE(probe->target.Get(), nullptr);
  // The template's own reference points into the copy just built: its target is a child of this
  // very turret.
  EXPECT_EQ(probe->target->transform()->parent(), turret->transform());
  // Guards the indexing below, which reads entries 0 and 2.
  ASSERT_GE(LifecycleLog().size(), 3u);
  EXPECT_EQ(LifecycleLog()[0], "Arena:Awake");  // the scene's own objects first
  EXPECT_EQ(LifecycleLog()[2], "Turret:Awake");

  const char* expected[] = {
      "scenes/with_templates: Arena: template \"Common/Missing\" does not load; nothing is built for it",
      "scenes/with_templates: Arena: template: expected a resource path, got an integer",
  };
  for (const char* line : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
  EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(expected)));
  // A template can also stand at the top level. The turret found here has no parent, yet the list
  // from Build held only the arena, so such objects have to be looked up by path.
  GameObject* rootTurret = engine::GameObject::Find("/Turret");
  ASSERT_NE(rootTurret, nullptr);
  EXPECT_EQ(rootTurret->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace engine_test
