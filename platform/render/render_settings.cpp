/*
 * Keeps the sky in one file-local pointer that is null until set; setting null clears it.
 */
#include "platform/render/render_settings.h"

namespace render {
namespace {

MaterialPtr g_skybox;

}  // namespace

const MaterialPtr& RenderSettings::skybox() { return g_skybox; }

void RenderSettings::SetSkybox(MaterialPtr material) { g_skybox = std::move(material); }

}  // namespace render
