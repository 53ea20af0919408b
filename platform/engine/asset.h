// The base of everything the resources hold: object templates, text assets and data assets. An
// asset is shared (std::shared_ptr) by the resources' cache and by every field that refers to it,
// so "unused" means only the cache holds it. Main thread only.
#pragma once

#include <string>

namespace engine {

class Asset {
public:
  virtual ~Asset() = default;

  // The last part of the path, as the engine names loaded assets.
  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The resource path it was loaded from; empty for assets made in code.
  const std::string& path() const { return m_path; }
  void SetPath(std::string path) { m_path = std::move(path); }

private:
  std::string m_name;
  std::string m_path;
};

}  // namespace engine
