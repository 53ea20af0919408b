// Opens scenes by name in place of the open one, keeps the objects marked to survive, and tells who
// listens: scene unloaded, active scene changed, scene loaded (in that order, with Awake and
// OnEnable of the new objects before the last two). Scenes come from the added sources, the latest
// first, then the content folder (content/scenes). Also the searches over every live object.
// Process-wide; main thread only, with a running Runtime.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/async_operation.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_source.h"
#include "platform/engine/transform.h"

namespace engine {

class SceneManager {
public:
  // Replaces the open scene inside the call. A scene no source has, or that is not a readable
  // scene file, is logged and the open scene stays.
  static void LoadScene(std::string_view name);
  // The same at the next frame; the operation is done once the scene is open (or refused).
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);

  static Scene GetActiveScene();
  // Asked before the sources added earlier and before the content folder.
  static void AddSceneSource(std::shared_ptr<SceneSource> source);
  // Takes back a source added for a while (a test's scenes); the others stay.
  static void RemoveSceneSource(const std::shared_ptr<SceneSource>& source);
  // The end of a run (its Runtime going): the open scene and its survivors end with the run's
  // objects, and the next run starts in the unnamed scene. The sources stay.
  static void EndRun();

  static inline Event<Scene> sceneLoaded;
  static inline Event<Scene> sceneUnloaded;
  // (previous, new)
  static inline Event<Scene, Scene> activeSceneChanged;

  // True for a root marked with DontDestroyOnLoad.
  static bool IsSurvivor(const GameObject& root);
};

// Keeps the root of `target`'s object (a game object or a component) through scene loads.
void DontDestroyOnLoad(Object* target);

// Every component of type T on live objects, roots in order, depth first; objects inactive in the
// hierarchy only when asked for.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);
// The first active object with the tag, or null; every active one with it.
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

// The root objects of the Runtime in order; empty without one.
std::vector<GameObject*> AllRootObjects();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* root : AllRootObjects()) {
    std::vector<T*> inRoot = root->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), inRoot.begin(), inRoot.end());
  }
  return found;
}

// The Runtime's roots as it holds them, destroyed ones included; null without a Runtime. A search
// that changes nothing walks them in place: some wait for an object by searching every frame.
const std::vector<Transform*>* RuntimeRoots();

template <class T>
T* FindObjectOfType(bool includeInactive) {
  const std::vector<Transform*>* roots = RuntimeRoots();
  if (roots == nullptr) return nullptr;
  for (const Transform* root : *roots) {
    const GameObject* object = root->gameObject();
    if (object->IsDestroyed()) continue;
    if (T* found = object->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace engine
