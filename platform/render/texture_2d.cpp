#include "platform/render/texture_2d.h"

#include "platform/engine/component_registry.h"

namespace engine {

KR_DATA_ASSET(Texture2D, KR_FIELD(width), KR_FIELD(height), KR_FIELD(filterMode), KR_FIELD(anisoLevel), KR_FIELD(wrapMode),
              KR_FIELD(mipMapBias));

}  // namespace engine
