// The base of stored data assets ("settings assets"): plain classes whose stored fields come from a
// file under content/resources, registered with KR_DATA_ASSET. Loaded and owned by `Resources`,
// shared with the fields that refer to them; main thread only.
#pragma once

#include "platform/engine/asset.h"

namespace engine {

class DataAsset : public Asset {
public:
  // Runs once the stored fields are read, before the asset is handed out.
  virtual void OnLoaded() {}
};

}  // namespace engine
