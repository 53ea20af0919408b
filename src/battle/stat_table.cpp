#include "src/battle/stat_table.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(StatTable);

namespace {

StatTable* g_instance = nullptr;

}  // namespace

StatTable* StatTable::Instance() { return g_instance; }

void StatTable::Awake() { g_instance = this; }

void StatTable::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
