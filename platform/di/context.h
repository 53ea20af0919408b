// A level of the container: the project context, made once at start, and one scene context per
// loaded scene whose requests fall back to its parent's bindings. It owns the objects it makes
// (single, cached, made at once, new engine objects) and releases them, newest first, when it
// dies; a scene context dies with its scene and must die before its parent. Main thread only.
//
// Loading a scene: `CreateScene(parent, extraBindings)`, `SetSceneRoots(the scene's roots)`,
// `Install` each installer, `Complete()` (makes what is made at once, then injects every
// component of the scene), then let the scene's behaviours wake; destroy the context on unload.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/binder.h"
#include "platform/di/binding.h"
#include "platform/di/injector.h"
#include "platform/di/resolve_error.h"
#include "platform/di/scene_objects.h"
#include "platform/engine/ref.h"

namespace di {

class Installer;

// Bindings handed in by whoever loads a scene (a battle's matchmaker), run before its installers.
using ExtraBindings = std::function<void(Context&)>;

class Context {
public:
    // A project context has no parent; a scene context sees `parent`, which must outlive it.
    explicit Context(Context* parent = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // A scene context under `parent` with the loader's bindings, if any, already declared.
    static std::unique_ptr<Context> CreateScene(Context& parent, const ExtraBindings& extraBindings);

    Context* Parent() const { return m_parent; }

    template <class I>
    Binder<I, I> Bind() {
        return Binder<I, I>(AddBinding(typeid(I)));
    }

    // Injects the installer (it may receive what the loader bound), then runs it.
    void Install(Installer& installer);
    void Install(const ExtraBindings& bindings);

    // Makes the objects bound as made at once, in declaration order, then injects every component
    // under the scene roots. Called once, after every installer, before any scene component
    // asks for services.
    void Complete();
    bool IsComplete() const { return m_complete; }

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return Injector(*this, nullptr).Resolve<T>(id);
    }
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return Injector(*this, nullptr).TryResolve<T>(id);
    }

    // A new T from `args`, injected from this context.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) {
        return MakeInjected<T>(*this, std::forward<Args>(args)...);
    }

    // Hands an existing object its dependencies from this context.
    void Inject(Injectable& object) { InjectInto(*this, object); }
    // Injects every injectable component of `root` and its children, inactive ones included.
    void InjectGameObject(engine::GameObject& root);

    // The root objects of this context's scene: injected on completion and searched for
    // components found in the scene. A context without them searches every root of the runtime.
    void SetSceneRoots(const std::vector<engine::GameObject*>& roots);
    std::vector<engine::GameObject*> SceneRoots() const;

    // How templates named by resource path are made; scene contexts use their parent's.
    void SetTemplateInstantiator(TemplateInstantiator instantiator);
    // The nearest one along the parents, or null.
    const TemplateInstantiator* FindTemplateInstantiator() const;

    // Destroys `object` (if it still exists) when this context dies; a project context keeps a root
    // object through scene loads until then.
    void KeepObject(engine::GameObject* object);

private:
    friend class Injector;

    // The object for (type, id) as asked by `asker`, from this context or an ancestor; null
    // when nothing applies and `required` is false.
    std::shared_ptr<void> Find(std::type_index type, std::string_view id, const Injector& asker,
                               bool required);
    Binding& AddBinding(std::type_index contract);
    // The binding of this level that answers the request; throws when more than one does.
    Binding* Match(std::type_index type, std::string_view id, const Injector& asker);
    std::shared_ptr<void> Produce(Binding& binding, const Injectable* target);
    std::shared_ptr<void> MakeConcrete(Binding& binding, const Injectable* target);

    Context* m_parent;
    int m_children = 0;
    bool m_complete = false;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_singles;
    // Everything this context made and keeps, in the order it was made.
    std::vector<std::shared_ptr<void>> m_owned;
    std::vector<engine::Ref<engine::GameObject>> m_objects;
    std::vector<engine::Ref<engine::GameObject>> m_sceneRoots;
    TemplateInstantiator m_templateInstantiator;
};

}  // namespace di
