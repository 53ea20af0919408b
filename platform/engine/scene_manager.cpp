/*
 * Opens one scene at a time: finds its JSON, destroys the roots that are not kept, builds the new
 * objects, then tells the listeners. The open scene is just a handle and a name in one state
 * struct, beside the added sources and the kept roots; a Scene value counts as loaded while its
 * handle matches the stored one. Deferred loads reach the same LoadScene through the Runtime's
 * main-thread queue.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/component.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/run_end.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_searches.h"

namespace engine {

namespace {

class SceneLoadOperation final : public AsyncOperation {
public:
  void Complete() { Finish(); }
};

struct SceneManagerState {
  int activeHandle = 1;  // an unnamed scene is open before the first load
  std::string activeName;
  // 0 is no scene and 1 the unnamed one, so loads count from 2. EndRun restarts the count: handles
  // tell scenes apart within one run.
  int nextHandle = 2;
  std::vector<std::shared_ptr<SceneSource>> sources;  // latest last
  std::vector<Ref<GameObject>> survivors;
};

SceneManagerState g_sceneManagerState;
uint64_t g_sceneSearches = 0;

std::optional<SceneSource::SceneFile> ReadScene(std::string_view name) {
  for (auto source = g_sceneManagerState.sources.rbegin(); source != g_sceneManagerState.sources.rend(); ++source) {
    if (auto file = (*source)->Read(name)) return file;
  }
  ContentFolderSceneSource content(std::filesystem::path(Application::streamingAssetsPath()) / "scenes");
  return content.Read(name);
}

}  // namespace

// The zero test matters during sceneUnloaded, when the active handle is 0 and a default Scene
// would otherwise match it.
bool Scene::isLoaded() const { return m_handle != 0 && m_handle == g_sceneManagerState.activeHandle; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (!isLoaded()) return roots;
  for (GameObject* root : AllRootObjects()) {
    if (!SceneManager::IsSurvivor(*root)) roots.push_back(root);
  }
  return roots;
}

bool SceneManager::IsSurvivor(const GameObject& root) {
  return std::any_of(g_sceneManagerState.survivors.begin(), g_sceneManagerState.survivors.end(),
                     [&](const Ref<GameObject>& survivor) { return survivor.Get() == &root; });
}

void SceneManager::LoadScene(std::string_view name) {
  std::optional<SceneSource::SceneFile> file = ReadScene(name);
  if (!file) {
    Debug::LogError(fmt::format("Scene \"{0}\" is in no scene source; the open scene stays", name));
    return;
  }
  // Read and checked before any object is destroyed, so a refusal here leaves the open scene
  // whole.
  const Json document = JsonText::Read(file->text);
  const auto objects = document.is_object() ? document.find("objects") : document.end();
  if (document.is_discarded() || objects == document.end()) {
    Debug::LogError(fmt::format("{0}: not a scene file (JSON with an \"objects\" array); the open scene stays",
                                file->origin));
    return;
  }

  const Scene previous = GetActiveScene();
  std::vector<Ref<GameObject>> doomed;
  for (GameObject* root : AllRootObjects()) {
    if (!IsSurvivor(*root)) doomed.emplace_back(root);
  }
  for (const Ref<GameObject>& root : doomed) Object::DestroyImmediate(root.Get());
  std::erase_if(g_sceneManagerState.survivors, [](const Ref<GameObject>& survivor) { return survivor.Get() == nullptr; });
  // With no active handle, sceneUnloaded listeners find `previous` no longer loaded and without
  // roots.
  g_sceneManagerState.activeHandle = 0;
  sceneUnloaded.Invoke(previous);

  // Set before the objects are built, so code that runs during the build already sees the new
  // scene as active. The first load of a run goes from handle 1 through 0 to 2.
  g_sceneManagerState.activeHandle = g_sceneManagerState.nextHandle++;
  g_sceneManagerState.activeName = std::string(name);
  ObjectReader reader(file->origin);
  reader.BuildAll(*objects);
  const Scene loaded = GetActiveScene();
  activeSceneChanged.Invoke(previous, loaded);
  sceneLoaded.Invoke(loaded);
}

// The queued task shares the operation, so it outlives a caller that drops it. A refused load
// completes it too: completion does not prove that the scene changed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
  auto operation = std::make_shared<SceneLoadOperation>();
  Runtime* runtime = Runtime::Instance();
  if (runtime == nullptr) {
    Debug::LogError(fmt::format("Scene \"{0}\" cannot load without a running engine", name));
    operation->Complete();
    return operation;
  }
  runtime->mainThreadQueue().Post([operation, name = std::move(name)] {
    LoadScene(name);
    operation->Complete();
  });
  return operation;
}

Scene SceneManager::GetActiveScene() { return Scene(g_sceneManagerState.activeHandle, g_sceneManagerState.activeName); }

void SceneManager::AddSceneSource(std::shared_ptr<SceneSource> source) {
  if (source) g_sceneManagerState.sources.push_back(std::move(source));
}

void SceneManager::RemoveSceneSource(const std::shared_ptr<SceneSource>& source) {
  std::erase(g_sceneManagerState.sources, source);
}

// The sources are carried across the reset. RunEnded comes last, so its listeners already see the
// unnamed scene with handle 1.
void SceneManager::EndRun() {
  const std::vector<std::shared_ptr<SceneSource>> sources = std::move(g_sceneManagerState.sources);
  g_sceneManagerState = SceneManagerState{};
  g_sceneManagerState.sources = sources;
  RunEnded().Invoke();
}

Event<>& RunEnded() {
  static Event<> ended;
  return ended;
}

// Marks the root, so a mark on a child keeps its whole tree. Loads test roots alone: the mark has
// no effect while its object sits under another. Null and destroyed targets are ignored.
void DontDestroyOnLoad(Object* target) {
  GameObject* object = dynamic_cast<GameObject*>(target);
  if (object == nullptr) {
    if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
  }
  if (object == nullptr || object->IsDestroyed()) return;
  GameObject* root = object->transform()->root()->gameObject();
  if (!SceneManager::IsSurvivor(*root)) g_sceneManagerState.survivors.emplace_back(root);
}

uint64_t SceneSearches() { return g_sceneSearches; }

const std::vector<Transform*>* RuntimeRoots() {
  ++g_sceneSearches;
  const Runtime* runtime = Runtime::Instance();
  return runtime != nullptr ? &runtime->roots() : nullptr;
}

// A copy without the destroyed ones, so callers can create or destroy roots while going through
// it.
std::vector<GameObject*> AllRootObjects() {
  ++g_sceneSearches;
  std::vector<GameObject*> roots;
  if (Runtime* runtime = Runtime::Instance()) {
    for (Transform* root : runtime->roots()) {
      if (!root->gameObject()->IsDestroyed()) roots.push_back(root->gameObject());
    }
  }
  return roots;
}

GameObject* FindWithTag(std::string_view tag) {
  const std::vector<GameObject*> found = FindGameObjectsWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

// Depth first with a stack whose last item is visited next, hence the reversed roots and the
// children pushed last to first. Root1 (Child1, Child2) and Root2 come out in just that order.
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  std::vector<Transform*> pending;
  for (GameObject* root : AllRootObjects()) pending.push_back(root->transform());
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    Transform* transform = pending.back();
    pending.pop_back();
    GameObject* object = transform->gameObject();
    // Whatever lies below an inactive object is inactive in the hierarchy too, so the whole branch
    // is dropped.
    if (!object->activeInHierarchy()) continue;
    if (object->CompareTag(tag)) found.push_back(object);
    for (int i = transform->childCount() - 1; i >= 0; --i) pending.push_back(transform->GetChild(i));
  }
  return found;
}

}  // namespace engine
