/*
 * Keeps one component in a file-local pointer and serves a random localized line from its id list.
 * Awake claims the pointer or destroys the newcomer, Start moves the claimed one under the game
 * data's object, and OnDestroy gives the pointer up again.
 */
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

AdviceManager* g_adviceManager = nullptr;

}  // namespace

AdviceManager* AdviceManager::Instance() { return g_adviceManager; }

void AdviceManager::Awake() {
    // Every hangar's interface brings one; the first, kept for the whole run, is the manager.
    if (g_adviceManager != nullptr && g_adviceManager != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_adviceManager = this;
}

void AdviceManager::Start() {
    // A copy that lost the claim in Awake must not be moved under the game data as well.
    if (g_adviceManager != this) return;
    if (GameData* data = GameData::instance()) transform()->SetParent(data->transform(), true);
}

void AdviceManager::OnDestroy() {
    // A duplicate's own destruction leaves the pointer alone, since it still names the first
    // manager.
    if (g_adviceManager == this) g_adviceManager = nullptr;
}

std::string AdviceManager::GetRandomAdvice() {
    if (g_adviceManager == nullptr || g_adviceManager->advices.empty()) {
        engine::Debug::LogError(fmt::format("Cant get advice, some var not defined. instance = {0},advices = {1}, advices.Count = {2},",
                                            g_adviceManager != nullptr ? "AdviceManager" : "NULL",
                                            g_adviceManager != nullptr ? "not null" : "NULL",
                                            g_adviceManager != nullptr ? g_adviceManager->advices.size() : 0));
        return "";
    }
    // The check above guarantees at least one id to draw from; a drawn 7 looks up the key
    // "advice_7".
    const std::int32_t id = CollectionExtensions::GetRandomItem(std::span<const std::int32_t>(g_adviceManager->advices));
    return Localizer::GetText(fmt::format("advice_{0}", id));
}
