// `HangarController`: the controller of a hangar scene. It enters battles, tells the
// start-up whether the next hangar entry is a first one (`FirstEnter`), reports its scene as open
// (a log line and `opened`) and sends `AfterHangarInit`. One per hangar scene, ending with it; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/di/context.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

class HangarController : public engine::Behaviour {
public:
    // Told with the scene's name once the hangar is open.
    static inline engine::Event<const std::string&> opened;

    // The live controller, or null.
    static HangarController* Instance();
    // True once the hangar's start sequence has finished (from just before `AfterHangarInit`).
    bool IsInitialized() const { return m_initialized; }
    // True at start; false once a controller has ended (unless the server time was not obtained);
    // true again when the battle tutorial completes.
    static bool FirstEnter();
    static void SetFirstEnter(bool value);

    // Loads the battle scene of that map with `extraBindings` for its context, after the battle's
    // statistics are reset; 1000 (`random_map`) becomes one of the available maps. Without one it
    // logs an error and stays.
    static void EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings);
    // One of the available maps other than the random card, chosen uniformly; none without one.
    static std::optional<std::int32_t> RandomAvailableMapId();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool m_initialized = false;
};
