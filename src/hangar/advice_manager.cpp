#include "src/hangar/advice_manager.h"

#include <span>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "src/core/collection_extensions.h"
#include "src/data/game_data.h"
#include "src/startup/localizer.h"

KR_COMPONENT(AdviceManager, KR_FIELD(advices));

namespace {

AdviceManager* g_instance = nullptr;

}  // namespace

AdviceManager* AdviceManager::Instance() { return g_instance; }

void AdviceManager::Awake() {
    // Every hangar's interface brings one; the first, kept for the whole run, is the manager.
    if (g_instance != nullptr && g_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void AdviceManager::Start() {
    if (g_instance != this) return;
    if (GameData* data = GameData::instance()) transform()->SetParent(data->transform(), true);
}

void AdviceManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

std::string AdviceManager::GetRandomAdvice() {
    if (g_instance == nullptr || g_instance->advices.empty()) {
        engine::Debug::LogError(fmt::format("Cant get advice, some var not defined. instance = {0},advices = {1}, advices.Count = {2},",
                                            g_instance != nullptr ? "AdviceManager" : "NULL",
                                            g_instance != nullptr ? "not null" : "NULL",
                                            g_instance != nullptr ? g_instance->advices.size() : 0));
        return "";
    }
    const std::int32_t id = CollectionExtensions::GetRandomItem(std::span<const std::int32_t>(g_instance->advices));
    return Localizer::GetText(fmt::format("advice_{0}", id));
}
