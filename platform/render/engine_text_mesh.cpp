/*
 * Registers the engine's text mesh with its text and colour fields.
 */
#include "platform/render/engine_text_mesh.h"

#include "platform/engine/component_registry.h"

namespace render {

KR_COMPONENT(EngineTextMesh, KR_FIELD(text), KR_FIELD(color));

}  // namespace render
