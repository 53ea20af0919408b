/*
 * Runs particle playback as a small state machine: playing, emitting and paused flags, a loop
 * clock, the delay still to wait and a carried fraction of a particle. Update ages the live
 * particles, then spends the frame on the start delay and on stretches of the loop, whose bursts
 * and rate go through Emit, where the capacity is enforced. Play, Stop, Pause and Clear change the
 * same state, on one system or down the active tree. Awake puts stored settings through the
 * setters' checks, because the loop in Update relies on their ranges.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/value_check.h"

namespace render {
namespace {

// The engine keeps a system's loop at least this long, so a frame never spins through many loops.
constexpr float kMinDuration = 0.05f;

// The systems of the active objects from `object` down, in the order GetComponentsInChildren lists
// them, without listing them: effects play at every shot. True as soon as `visit` says so.
template <class Visit>
bool AnyInActiveTree(const engine::GameObject& object, const Visit& visit) {
    // An inactive object ends the walk for its whole branch, so no system below it is visited.
    if (!object.activeInHierarchy()) return false;
    for (int i = 0; i < object.componentCount(); ++i) {
        if (auto* system = dynamic_cast<ParticleSystem*>(object.GetComponentAt(i)); system != nullptr && visit(*system)) {
            return true;
        }
    }
    const engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (AnyInActiveTree(*transform->GetChild(i)->gameObject(), visit)) return true;
    }
    return false;
}

}  // namespace

bool ParticleSystem::SetChecked(float& field, float value, float min, const char* what) {
    if (!AcceptAtLeast(value, min, "ParticleSystem", what)) return false;
    field = value;
    return true;
}

// The minimum must be above zero: with a duration of 0, the steps in Update would have no length
// and a looping system would never use up its frame.
void ParticleSystem::SetDuration(float seconds) { SetChecked(m_duration, seconds, kMinDuration, "duration"); }
void ParticleSystem::SetStartDelay(float seconds) { SetChecked(m_startDelay, seconds, 0.0f, "startDelay"); }
void ParticleSystem::SetStartLifetime(float seconds) { SetChecked(m_startLifetime, seconds, 0.0f, "startLifetime"); }
void ParticleSystem::SetStartSize(float size) { SetChecked(m_startSize, size, 0.0f, "startSize"); }
void ParticleSystem::SetSimulationSpeed(float speed) { SetChecked(m_simulationSpeed, speed, 0.0f, "simulationSpeed"); }
void ParticleSystem::SetRateOverTime(float rate) { SetChecked(m_rateOverTime, rate, 0.0f, "rateOverTime"); }

void ParticleSystem::SetMaxParticles(int32_t count) {
    if (count < 0) {
        engine::Debug::LogError(fmt::format("ParticleSystem maxParticles on \"{0}\": {1} is out of range", name(), count));
        return;
    }
    m_maxParticles = count;
    if (m_particles.size() > static_cast<size_t>(count)) m_particles.resize(static_cast<size_t>(count));
    // Once this has run, Emit can fill the system to its capacity without reallocating.
    m_particles.reserve(static_cast<size_t>(count));
}

void ParticleSystem::SetBursts(std::vector<ParticleBurst> bursts) {
    std::erase_if(bursts, [this](const ParticleBurst& burst) {
        // The negated comparison also catches NaN, which burst.time < 0.0f would let through. Only
        // the bad entries go; the others keep their order.
        const bool bad = !(burst.time >= 0.0f) || burst.count < 0;
        if (bad) engine::Debug::LogError(fmt::format("ParticleSystem burst on \"{0}\" at {1} is refused", name(), burst.time));
        return bad;
    });
    m_bursts = std::move(bursts);
}

template <class Step>
void ParticleSystem::ForEach(bool withChildren, Step step) {
    if (!withChildren) {
        step(*this);
        return;
    }
    AnyInActiveTree(*gameObject(), [&step](ParticleSystem& system) {
        step(system);
        // False keeps the walk going, so the step reaches each system in the active tree instead
        // of stopping at the first.
        return false;
    });
}

void ParticleSystem::PlaySelf() {
    // A pause leaves the clock, delay and carry alone, so lifting the flag is enough to go on from
    // the same point.
    if (m_paused) {
        m_paused = false;
        return;
    }
    // A system that has stopped emitting but still has live particles gets past this test: it
    // restarts from time 0 and keeps those particles.
    if (m_playing && m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0.0;
    m_delayLeft = m_startDelay;
    m_emitCarry = 0.0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_emitting = false;
    m_paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_particles.clear();
    // Runs after the optional clear, so a cleared system stops at once. With particles still alive
    // m_playing stays set, and Update drops it when the last one has died.
    if (m_particles.empty()) m_playing = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // The paused flag plays no part here: a system paused while emitting still counts as alive.
    const auto alive = [](const ParticleSystem& system) { return system.m_emitting || !system.m_particles.empty(); };
    if (!withChildren) return alive(*this);
    return AnyInActiveTree(*gameObject(), alive);
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
    const int room = m_maxParticles - particleCount();
    // With a capacity of 1000 and 990 alive, a request for 25 adds 10; a full system adds none.
    count = std::min(count, room);
    if (count <= 0) return;
    Particle particle;
    particle.position = params.position.value_or(transform()->position());
    particle.startColor = params.startColor.value_or(m_startColor);
    particle.startSize3D = params.startSize3D.value_or(engine::Vector3{m_startSize, m_startSize, m_startSize});
    particle.startLifetime = params.startLifetime.value_or(m_startLifetime);
    particle.remainingLifetime = particle.startLifetime;
    // Age would remove such a particle at its next pass, so none is added.
    if (particle.remainingLifetime <= 0.0f) return;
    for (int i = 0; i < count; ++i) m_particles.push_back(particle);
}

void ParticleSystem::Age(float dt) {
    for (size_t i = 0; i < m_particles.size();) {
        m_particles[i].remainingLifetime -= dt;
        if (m_particles[i].remainingLifetime > 0.0f) {
            ++i;
            continue;
        }
        // The last particle fills the gap, which spares shifting the others but does not keep
        // their order. The index stays where it is, so the particle moved in is aged in this pass
        // too.
        m_particles[i] = m_particles.back();
        m_particles.pop_back();
    }
}

void ParticleSystem::EmitFor(double from, double length) {
    int count = 0;
    for (const ParticleBurst& burst : m_bursts) {
        // The window is half-open, so a burst on the seam between two steps fires only in the
        // later one, and a burst at time 0 fires in the first step of each loop.
        if (burst.time >= from && burst.time < from + length) count += burst.count;
    }
    // The carry keeps fractions between steps: at a rate of 10 and steps of 0.0625 s it reaches
    // 0.625, then 1.25, so the second step emits 1 and keeps 0.25. Without it, a rate below one
    // particle per step would never emit.
    m_emitCarry += m_rateOverTime * length;
    const double whole = std::floor(m_emitCarry);
    m_emitCarry -= whole;
    Emit(count + static_cast<int>(whole));
}

void ParticleSystem::Update() {
    if (m_paused) return;
    const float dt = engine::Time::deltaTime() * m_simulationSpeed;
    // Ageing comes before emission, so particles emitted below start with their full lifetime, and
    // the dead have already made room under the capacity.
    Age(dt);
    double left = dt;
    if (m_emitting && m_delayLeft > 0.0) {
        // The delay takes its share first: 0.25 s of delay in a 1 s frame leaves 0.75 s for
        // emission.
        const double waited = std::min(m_delayLeft, left);
        m_delayLeft -= waited;
        left -= waited;
    }
    // One long frame may cross several loops: with a duration of 1, a time of 0.75 and 1.5 s left,
    // the steps are 0.25, 1 and 0.25, and the time ends at 0.25.
    while (m_emitting && m_delayLeft <= 0.0 && left > 0.0) {
        const double step = std::min(left, m_duration - m_time);
        EmitFor(m_time, step);
        m_time += step;
        left -= step;
        if (m_time < m_duration) break;
        if (m_loop) {
            m_time = 0.0;
        } else {
            // Ends the while loop as well, so the rest of the frame emits nothing.
            m_emitting = false;
        }
    }
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::Awake() {
    // Stored values come straight from the scene: out-of-range ones fall to their least value.
    const auto hold = [this](float& field, float min, const char* what) {
        // Checking the field against itself logs a bad stored value; the setter leaves it in
        // place, so the minimum is written here.
        if (!SetChecked(field, field, min, what)) field = min;
    };
    hold(m_duration, kMinDuration, "duration");
    hold(m_startDelay, 0.0f, "startDelay");
    hold(m_startLifetime, 0.0f, "startLifetime");
    hold(m_startSize, 0.0f, "startSize");
    hold(m_simulationSpeed, 0.0f, "simulationSpeed");
    hold(m_rateOverTime, 0.0f, "rateOverTime");
    SetBursts(std::move(m_bursts));
    // Raised to 0 first, since the setter would refuse a negative capacity and keep it. The call
    // is needed for valid values too, as it reserves the storage.
    SetMaxParticles(std::max(0, m_maxParticles));
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) PlaySelf();
}

// Clearing leaves no particles to wait for, so the system ends up neither playing nor paused.
void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

KR_RECORD(ParticleBurst, KR_FIELD(time), KR_FIELD(count));

const bool ParticleSystem::s_registered = engine::ComponentRegistry::RegisterClass<ParticleSystem, void>(
    engine::ComponentRegistry::Kind::Component, "ParticleSystem",
    {engine::MakeField("duration", &ParticleSystem::m_duration), engine::MakeField("loop", &ParticleSystem::m_loop),
     engine::MakeField("startDelay", &ParticleSystem::m_startDelay),
     engine::MakeField("startLifetime", &ParticleSystem::m_startLifetime),
     engine::MakeField("startSize", &ParticleSystem::m_startSize),
     engine::MakeField("startColor", &ParticleSystem::m_startColor),
     engine::MakeField("simulationSpeed", &ParticleSystem::m_simulationSpeed),
     engine::MakeField("maxParticles", &ParticleSystem::m_maxParticles),
     engine::MakeField("playOnAwake", &ParticleSystem::m_playOnAwake),
     engine::MakeField("randomSeed", &ParticleSystem::m_randomSeed),
     engine::MakeField("rateOverTime", &ParticleSystem::m_rateOverTime),
     engine::MakeField("bursts", &ParticleSystem::m_bursts), engine::MakeField("shapeType", &ParticleSystem::m_shapeType),
     engine::MakeField("shapeScale", &ParticleSystem::m_shapeScale)});

}  // namespace render
