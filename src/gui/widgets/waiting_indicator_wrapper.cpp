/*
 * Fits the circle with its picture: Awake picks a resource path, loads the texture and hands its
 * name and size to `circle`, while OnDestroy passes the end of the object on to the listeners of
 * `OnDestroyEvent`.
 */
#include "src/gui/widgets/waiting_indicator_wrapper.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/resources.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/sprite_from_texture.h"
#include "src/core/enum_names.h"
#include "src/data/game_data.h"

KR_COMPONENT(WaitingIndicatorWrapper, KR_FIELD(circle), KR_FIELD(customPath));

void WaitingIndicatorWrapper::Awake() {
    const std::string path = !customPath.empty()
                                 ? customPath
                                 : fmt::format("{0}/Textures/WaitingIndicator", EnumNames::Name(GameData::CurInterface()));
    const auto texture = engine::Resources::Load<engine::Texture2D>(path);
    // A missing texture is logged with its path, and the circle is left uncreated.
    if (!texture) {
        engine::Debug::LogError(
            fmt::format("WaitingIndicatorWrapper. Can't find texture \"Assets/Resources/{0}\"", path));
        return;
    }
    if (circle) circle->Create(texture->name(), texture->Size());
}

void WaitingIndicatorWrapper::OnDestroy() { OnDestroyEvent.Invoke(); }
