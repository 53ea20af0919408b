// `BotBehaviour`: the base of a bot brain's behaviours (target, fighter, aggressor, tutorial). The
// brain makes one current at a time; the weapons find it through the brain to report a critical
// hit, on which the bot turns on its attacker. Owned by its brain; main thread only.
#pragma once

#include <map>

class BotAI;
class VehicleController;

class BotBehaviour {
public:
    explicit BotBehaviour(BotAI& brain) : m_brain(brain) {}
    virtual ~BotBehaviour();
    BotBehaviour(const BotBehaviour&) = delete;
    BotBehaviour& operator=(const BotBehaviour&) = delete;

    // The behaviour the brain runs now, or null.
    static BotBehaviour* CurrentBehaviour(const BotAI& brain);
    // Becomes the brain's current behaviour.
    void MakeCurrent();

    // A shot of `attacker` hit one of the bot's critical zones.
    virtual void OnCritHit(VehicleController& /*attacker*/) {}

    BotAI& Brain() const { return m_brain; }

private:
    BotAI& m_brain;
    // Brains with a current behaviour.
    inline static std::map<const BotAI*, BotBehaviour*> s_current;
};
