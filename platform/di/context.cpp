/*
 * Answers requests for objects by type and id. Find climbs from the asking context through its
 * parents, Match picks the binding at each level, and Produce reuses or makes the object by its
 * scope, with MakeConcrete calling the binding's own maker. That maker gets an Injector on the
 * same context and may come back into Find, so making can recurse. Bindings must be declared
 * before Complete, and single and cached objects are kept in m_owned, which the destructor empties
 * from the back.
 */
#include "platform/di/context.h"

#include <cassert>
#include <string>

#include <fmt/format.h>

#include "platform/di/installer.h"
#include "platform/di/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"

namespace di {
namespace {

std::string Describe(std::type_index type, std::string_view id, const Injectable* target) {
    std::string text = TypeName(type);
    if (!id.empty()) {
        text += fmt::format(" with id \"{0}\"", id);
    }
    if (target != nullptr) {
        text += fmt::format(" for {0}", TypeName(typeid(*target)));
    }
    return text;
}

// Clears a binding's cycle mark however its making ends.
class MakingMark {
public:
    explicit MakingMark(Binding& binding) : m_binding(binding) { m_binding.making = true; }
    // Runs on a throw too, so a failed attempt does not make the next request look like a cycle.
    ~MakingMark() { m_binding.making = false; }
    MakingMark(const MakingMark&) = delete;
    MakingMark& operator=(const MakingMark&) = delete;

private:
    Binding& m_binding;
};

}  // namespace

Context::Context(Context* parent) : m_parent(parent) {
    if (m_parent != nullptr) {
        ++m_parent->m_children;
    }
}

Context::~Context() {
    assert(m_children == 0 && "a scene context outlived its parent");
    // These references go first, or they would keep objects alive through the loop below. That
    // loop pops one by one because a vector does not promise in which order it destroys its
    // elements.
    m_singles.clear();
    for (auto& binding : m_bindings) {
        binding->cached.reset();
    }
    while (!m_owned.empty()) {
        m_owned.pop_back();
    }
    while (!m_objects.empty()) {
        engine::Object::Destroy(m_objects.back().Get());
        m_objects.pop_back();
    }
    if (m_parent != nullptr) {
        --m_parent->m_children;
    }
}

std::unique_ptr<Context> Context::CreateScene(Context& parent, const ExtraBindings& extraBindings) {
    auto scene = std::make_unique<Context>(&parent);
    scene->Install(extraBindings);
    return scene;
}

void Context::Install(Installer& installer) {
    Inject(installer);
    installer.InstallBindings(*this);
}

void Context::Install(const ExtraBindings& bindings) {
    if (bindings) {
        bindings(*this);
    }
}

void Context::Complete() {
    assert(!m_complete && "a context completes once");
    // Set before anything is made: from here on AddBinding asserts, which catches a maker that
    // would grow m_bindings under the loop below.
    m_complete = true;
    for (auto& binding : m_bindings) {
        if (binding->nonLazy) {
            // No target is passed and the binding's condition is not consulted. A transient object
            // made here is not kept by the context.
            Produce(*binding, nullptr);
        }
    }
    for (engine::GameObject* root : SceneRoots()) {
        InjectGameObject(*root);
    }
}

void Context::InjectGameObject(engine::GameObject& root) {
    // Gathered first: an `Inject` may add objects or components.
    for (Injectable* component : root.GetComponentsInChildren<Injectable>(true)) {
        Inject(*component);
    }
}

void Context::SetSceneRoots(const std::vector<engine::GameObject*>& roots) {
    m_sceneRoots.assign(roots.begin(), roots.end());
}

std::vector<engine::GameObject*> Context::SceneRoots() const {
    std::vector<engine::GameObject*> roots;
    for (const auto& root : m_sceneRoots) {
        if (root) {
            roots.push_back(root.Get());
        }
    }
    return roots;
}

void Context::SetTemplateInstantiator(TemplateInstantiator instantiator) {
    m_templateInstantiator = std::move(instantiator);
}

const TemplateInstantiator* Context::FindTemplateInstantiator() const {
    for (const Context* level = this; level != nullptr; level = level->m_parent) {
        if (level->m_templateInstantiator) {
            return &level->m_templateInstantiator;
        }
    }
    return nullptr;
}

void Context::KeepObject(engine::GameObject* object) {
    m_objects.emplace_back(object);
    // A root the project context makes serves the whole run, also when it is made during a scene.
    if (m_parent == nullptr && object->transform()->parent() == nullptr) engine::DontDestroyOnLoad(object);
}

Binding& Context::AddBinding(std::type_index contract) {
    assert(!m_complete && "bindings are declared before the context completes");
    // Held by pointer so that the Binding address a Binder stores stays valid while later bindings
    // grow the vector.
    m_bindings.push_back(std::make_unique<Binding>(contract));
    return *m_bindings.back();
}

Binding* Context::Match(std::type_index type, std::string_view id, const Injector& asker) {
    Binding* found = nullptr;
    for (auto& binding : m_bindings) {
        if (binding->contract != type || binding->id != id) {
            continue;
        }
        if (binding->condition && !binding->condition(asker)) {
            continue;
        }
        // The scan goes on after a hit to catch a second one. A conditional binding has no
        // precedence: if it and an unconditional one both apply to the asker, this throws.
        if (found != nullptr) {
            throw ResolveError("More than one binding answers " + Describe(type, id, asker.Target()));
        }
        found = binding.get();
    }
    return found;
}

std::shared_ptr<void> Context::Find(std::type_index type, std::string_view id, const Injector& asker,
                                    bool required) {
    for (Context* level = this; level != nullptr; level = level->m_parent) {
        if (Binding* binding = level->Match(type, id, asker)) {
            // The level that holds the binding also makes the object, so a parent's maker resolves
            // from the parent and does not see the scene's bindings. A match at a nearer level
            // hides those further up.
            return level->Produce(*binding, asker.Target());
        }
    }
    if (required) {
        throw ResolveError("Nothing is bound to " + Describe(type, id, asker.Target()));
    }
    return nullptr;
}

std::shared_ptr<void> Context::Produce(Binding& binding, const Injectable* target) {
    switch (binding.scope) {
        case Scope::Transient:
            return binding.upcast(MakeConcrete(binding, target));
        case Scope::Cached:
            if (!binding.cached) {
                binding.cached = binding.upcast(MakeConcrete(binding, target));
            }
            return binding.cached;
        case Scope::Single: {
            auto it = m_singles.find(binding.concrete);
            if (it == m_singles.end()) {
                it = m_singles.emplace(binding.concrete, MakeConcrete(binding, target)).first;
            }
            return binding.upcast(it->second);
        }
    }
    return nullptr;
}

std::shared_ptr<void> Context::MakeConcrete(Binding& binding, const Injectable* target) {
    const std::string_view id = binding.id;
    if (!binding.create) {
        throw ResolveError("The binding of " + Describe(binding.contract, id, target) +
                           " has no way to make its object");
    }
    // When A needs B and B needs A, the second request for A arrives while its mark is still set
    // and stops here instead of recursing without end.
    if (binding.making) {
        throw ResolveError("Circular dependency while making " + Describe(binding.contract, id, target));
    }
    std::shared_ptr<void> made;
    {
        MakingMark mark(binding);
        Injector injector(*this, target);
        made = binding.create(injector);
    }
    if (!made) {
        throw ResolveError("The binding of " + Describe(binding.contract, id, target) + " made nothing");
    }
    // Added only after the maker returned, so dependencies this context kept along the way sit
    // earlier in m_owned and are released later. Transient objects are left to whoever asked.
    if (binding.scope != Scope::Transient) {
        m_owned.push_back(made);
    }
    return made;
}

}  // namespace di
