// `KR::DI::HangarInstaller`: the bindings of the hangar scene's context: chat, the player's new
// platoons, the map selection screen and the pools of its map tiles. Its objects end with the
// hangar scene. Owned by the hangar scene's loader; main thread only.
#pragma once

#include <string>

#include "platform/di/installer.h"
#include "platform/di/memory_pool.h"

namespace KR::DI {

class HangarInstaller : public di::Installer {
public:
    void InstallBindings(di::Context& context) override;

    // The title's chat wrapper template and the scene path of the node it goes under.
    static std::string ChatWrapperTemplate();
    static std::string ChatParentPath();

    di::MemoryPoolSettings mapSelectorItemPoolSettings;
};

}  // namespace KR::DI
