// `BattleTutorial`: what the battle controller asks of the tutorials in the battle tutorial: the
// tutorial controller on an object it makes for it. Installed through `UpwardLink` by the
// tutorials; without them the object stays bare. Main thread only.
#pragma once

namespace engine {
class GameObject;
}

class BattleTutorial {
public:
    virtual ~BattleTutorial() = default;
    virtual void AddController(engine::GameObject& /*object*/) {}
};
