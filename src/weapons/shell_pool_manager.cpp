/*
 * Maps each shell name to its pool and passes requests on to it. The waiting `GetShell` calls
 * create a missing pool, whereas `TryGetShell` and `ReturnToPool` work only with one that exists.
 * Preloading fills the map ahead of time for the current title.
 */
#include "src/weapons/shell_pool_manager.h"

#include "platform/engine/transform.h"
#include "src/core/dt.h"
#include "src/data/game_data.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool.h"

namespace {

// The titles' shells loaded at a battle's start, in order.
const std::vector<std::string>* PreloadList(Interface title) {
    // Static lists, so the returned pointers stay valid; a title without a list gives null and
    // preloads nothing.
    static const std::vector<std::string> ugrastan{"Shell_MachineGun", "Shell_1", "Shell_2", "Shell_3"};
    static const std::vector<std::string> guided{"Shell_1", "Shell_SACLOSMissile"};
    static const std::vector<std::string> lokmara{"Shell_1"};
    switch (title) {
        case Interface::Ugrastan: return &ugrastan;
        case Interface::Yorvath:
        case Interface::Vyndral: return &guided;
        case Interface::Lokmara: return &lokmara;
        default: return nullptr;
    }
}

}  // namespace

engine::Task<Shell*> ShellPoolManager::GetShell(const std::string& name, engine::Vector3 position,
                                                engine::Quaternion rotation) {
    const engine::Task<Shell*> taking = FindOrMake(name)->FromPool(ShellPool::Placement{position, rotation});
    co_await taking;
    Shell* shell = taking.Result();
    // Needed for a shell from the queue, which still stands where it was left.
    shell->SetPositionAndRotation(position, rotation);
    co_return shell;
}

engine::Task<Shell*> ShellPoolManager::GetShell(const std::string& name) { return FindOrMake(name)->FromPool(); }

// Never waits, creates a pool or loads a template: null means no pool of that name or an empty
// queue.
Shell* ShellPoolManager::TryGetShell(const std::string& name, engine::Vector3 position, engine::Quaternion rotation) {
    const std::shared_ptr<ShellPool> pool = Find(name);
    Shell* shell = pool != nullptr ? pool->TakeQueued() : nullptr;
    if (shell != nullptr) shell->SetPositionAndRotation(position, rotation);
    return shell;
}

void ShellPoolManager::ReturnToPool(Shell& shell) {
    // The pool is not recreated here, so a shell whose pool has been cleared and not made again is
    // logged and not queued.
    const std::shared_ptr<ShellPool> pool = Find(shell.shellName);
    if (pool == nullptr) {
        DT::LogError("Pool ({0}) doesn't exist", shell.shellName);
        return;
    }
    pool->Return(&shell);
}

void ShellPoolManager::PreloadShells() {
    const std::vector<std::string>* names = PreloadList(GameData::CurInterface());
    if (names == nullptr) return;
    for (const std::string& name : *names) {
        // An existing pool keeps its queue and is not loaded again.
        if (pools.contains(name)) continue;
        const auto pool = std::make_shared<ShellPool>(name);
        pools.emplace(name, pool);
        pool->PreloadPrefab();
    }
}

// Drops the map's references only; a pool with a load in progress lives until that ends, and the
// queued shells are not destroyed here.
void ShellPoolManager::ClearAllPools() { pools.clear(); }

void ShellPoolManager::ReloadAllPools() {
    // Clearing must come first, since preloading skips names still in the map.
    ClearAllPools();
    PreloadShells();
}

std::shared_ptr<ShellPool> ShellPoolManager::Find(const std::string& name) {
    const auto found = pools.find(name);
    return found != pools.end() ? found->second : nullptr;
}

std::shared_ptr<ShellPool> ShellPoolManager::FindOrMake(const std::string& name) {
    std::shared_ptr<ShellPool> pool = Find(name);
    // The new pool starts without a template, which its first `AddShell` loads.
    if (pool == nullptr) pool = pools.emplace(name, std::make_shared<ShellPool>(name)).first->second;
    return pool;
}
