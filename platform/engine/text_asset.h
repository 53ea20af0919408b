// A text asset: the bytes of a file under content/resources, readable as UTF-8 text or as bytes.
// Loaded and owned by `Resources`, shared with the fields that refer to it; main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/asset.h"

namespace engine {

class TextAsset : public Asset {
public:
  TextAsset() = default;
  explicit TextAsset(std::string contents) : m_contents(std::move(contents)) {}

  const std::string& text() const { return m_contents; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(m_contents.data()), m_contents.size()};
  }

private:
  std::string m_contents;
};

}  // namespace engine
