// An object template ("prefab"): the stored tree of one object, read from a template file and kept as
// data, so each `Instantiate` builds a fresh copy with its references pointing into it. Loaded and
// owned by `Resources`, shared with the fields that refer to it; main thread only.
#pragma once

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/json.h"

namespace engine {

class ObjectTemplate : public Asset {
public:
  ObjectTemplate() = default;
  // `root` is one object of the object format; `origin` names the file for log lines.
  ObjectTemplate(Json root, std::string origin) : m_root(std::move(root)), m_origin(std::move(origin)) {}

  const Json& root() const { return m_root; }
  const std::string& origin() const { return m_origin; }

private:
  Json m_root = Json::object();
  std::string m_origin;
};

}  // namespace engine
