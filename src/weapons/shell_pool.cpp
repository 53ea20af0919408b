/*
 * Serves shells from a queue of returned ones and falls back to copying the template, which is
 * loaded first if needed. A new copy goes straight to the caller and enters the queue only through
 * `Return`. The loading methods are coroutines that hold a shared pointer to the pool, so it
 * outlives their waits even if its keeper drops it.
 */
#include "src/weapons/shell_pool.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "src/data/quality_manager.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/weapons/shell.h"

namespace {

constexpr const char* kShellsBundle = "shells";

}  // namespace

Shell* ShellPool::TakeQueued() {
    while (head < shells.size()) {
        // The pointer is copied out before the list may be cleared below. Entries whose reference
        // yields null are dropped and the search goes on.
        Shell* shell = shells[head++].Get();
        if (head == shells.size()) {
            shells.clear();
            head = 0;
        }
        if (shell != nullptr) return shell;
    }
    return nullptr;
}

engine::Task<Shell*> ShellPool::FromPool(std::optional<Placement> placement) {
    const std::shared_ptr<ShellPool> self = shared_from_this();
    // A queued shell ignores `placement`, so the caller must position it.
    if (Shell* queued = TakeQueued()) co_return queued;
    const engine::Task<Shell*> added = AddShell(placement);
    co_await added;
    co_return added.Result();
}

engine::Task<Shell*> ShellPool::AddShell(std::optional<Placement> placement) {
    const std::shared_ptr<ShellPool> self = shared_from_this();
    if (shellPrefab == nullptr) {
        engine::Debug::LogWarning("ShellPool.AddShell(): shellPrefab == null, shellName = " + shellName +
                                  ", did you foget add shell to caching");
        const engine::Task<> loading = LoadPrefab();
        co_await loading;
        loading.Result();
    }
    engine::GameObject* copy = placement ? engine::Instantiate(*shellPrefab, placement->position, placement->rotation)
                                         : engine::Instantiate(*shellPrefab);
    Shell* shell = copy != nullptr ? copy->GetComponent<Shell>() : nullptr;
    if (shell == nullptr) throw std::runtime_error(fmt::format("The template {0} has no Shell", shellName));
    // The name is the key by which the shell finds its way back to this pool.
    shell->shellName = shellName;
    co_return shell;
}

void ShellPool::Return(Shell* shell) {
    if (shell == nullptr) return;
    // Taken slots are removed only when the storage is full. With capacity 8 and `head` at 3, five
    // shells move to the front and the new one becomes the sixth, without growth.
    if (head > 0 && shells.size() == shells.capacity()) {
        shells.erase(shells.begin(), shells.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    shells.emplace_back(shell);
}

engine::Task<> ShellPool::LoadPrefab() {
    const std::shared_ptr<ShellPool> self = shared_from_this();
    const std::string assetName = shellName + std::string(QualityManager::QualitySuffix());
    const engine::Task<std::shared_ptr<engine::ObjectTemplate>> loading =
        AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kShellsBundle, assetName);
    co_await loading;
    if (loading.Result() == nullptr) {
        throw std::runtime_error(fmt::format("No shell {0} in the bundle {1}", assetName, kShellsBundle));
    }
    // Assigned only after the check, so a failed load leaves the previous template in place.
    shellPrefab = loading.Result();
}

void ShellPool::PreloadPrefab() { [[maybe_unused]] const engine::Task<> loading = LoadPrefab(); }
