// A scene as the game sees it: a small value naming one loaded (or once loaded) scene by handle.
// The objects belong to the Runtime; a scene only tells which roots are its own. The open scene
// holds every root not marked to survive scene loads.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
  Scene() = default;  // no scene: not valid, never loaded

  const std::string& name() const { return m_name; }
  int handle() const { return m_handle; }
  bool IsValid() const { return m_handle != 0; }
  // True while the scene is open.
  bool isLoaded() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

  friend bool operator==(const Scene& a, const Scene& b) { return a.m_handle == b.m_handle; }

private:
  friend class SceneManager;
  Scene(int handle, std::string name) : m_handle(handle), m_name(std::move(name)) {}

  int m_handle = 0;
  std::string m_name;
};

}  // namespace engine
