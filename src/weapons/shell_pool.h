// `ShellPool`: the shells of one template name. It hands out the shell put away longest ago, or a
// new copy of the template when all are out, and takes shells back at the back of its queue; the
// template is loaded from the bundle "shells" under the name and the quality suffix on first need.
// Kept by `ShellPoolManager`; the shells belong to the battle scene. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"

namespace engine {
class ObjectTemplate;
}
class Shell;

class ShellPool : public std::enable_shared_from_this<ShellPool> {
public:
    struct Placement {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    explicit ShellPool(std::string name) : shellName(std::move(name)) {}

    // A shell, inactive: from the queue at once, else a new copy (placed, when given a placement).
    engine::Task<Shell*> FromPool(std::optional<Placement> placement = std::nullopt);
    engine::Task<Shell*> AddShell(std::optional<Placement> placement = std::nullopt);
    // The shell put away longest ago, or null when none is left.
    Shell* TakeQueued();
    // Puts the shell at the back of the queue; a missing shell is ignored.
    void Return(Shell* shell);
    // Loads the template again; fails when the bundle has no such object.
    engine::Task<> LoadPrefab();
    // Starts `LoadPrefab` without waiting for it.
    void PreloadPrefab();

    std::size_t Count() const { return shells.size() - head; }

    const std::string shellName;

private:
    std::shared_ptr<engine::ObjectTemplate> shellPrefab;
    // The queue from `head` on; taken slots before it are reused once the storage is full, so a
    // steady stream of shells allocates nothing.
    std::vector<engine::Ref<Shell>> shells;
    std::size_t head = 0;
};
