// `ShellPoolManager`: the shell pools of the battle by template name, made on first use or by the
// preload of the title's shells at the battle's start, forgotten when the battle scene ends. The
// shells a pool hands out are inactive; the caller activates them or explodes them at a point.
// Static; main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/quaternion.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"

class Shell;
class ShellPool;

class ShellPoolManager {
public:
    // A shell of the pool of that name, placed at the position and rotation.
    static engine::Task<Shell*> GetShell(const std::string& name, engine::Vector3 position, engine::Quaternion rotation);
    static engine::Task<Shell*> GetShell(const std::string& name);
    // The same at once, without a task, when the pool has a shell put away; else null (and
    // `GetShell` makes one). The form for the frame loop: it allocates nothing.
    static Shell* TryGetShell(const std::string& name, engine::Vector3 position, engine::Quaternion rotation);
    // Back into the pool its `shellName` names; without that pool it is logged and dropped.
    static void ReturnToPool(Shell& shell);
    // Pools for the title's preload list, each loading its template.
    static void PreloadShells();
    static void ClearAllPools();
    static void ReloadAllPools();

    static std::shared_ptr<ShellPool> Find(const std::string& name);

private:
    static std::shared_ptr<ShellPool> FindOrMake(const std::string& name);

    inline static std::map<std::string, std::shared_ptr<ShellPool>> pools;
};
