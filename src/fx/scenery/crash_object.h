// `CrashObject`: swaps an intact version of an object for its crashed one, for animation events
// and controls. `Breakable` only holds the templates of a broken object; nothing reads it.
// Components; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"

class CrashObject : public engine::Behaviour {
public:
    // Shows the crashed version, then hides the intact one.
    void Crash();

    engine::Ref<engine::GameObject> defaultVersion;
    engine::Ref<engine::GameObject> crashVersion;
};

class Breakable : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> DestroyedPrefab;
    std::shared_ptr<engine::ObjectTemplate> ExplosionPrefab;
    std::shared_ptr<engine::ObjectTemplate> BlastMarkPrefab;
};
