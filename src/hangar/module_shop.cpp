#include "src/hangar/module_shop.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ModuleShop);

namespace {

ModuleShop* g_instance = nullptr;

}  // namespace

ModuleShop* ModuleShop::Instance() { return g_instance; }

void ModuleShop::Awake() { g_instance = this; }

void ModuleShop::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
