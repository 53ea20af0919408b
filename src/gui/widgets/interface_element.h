// `InterfaceElement` and its adapters: one face over a scene object for colour, text, size and
// its local transform, whatever the object is: a text label (`ActivationScriptTextLabel`), a sprite
// (`ActivationScriptSprite`) or a bare transform (`ActivationScriptTransform`). Activation scripts
// make one per element when they apply a look. Held briefly by its maker; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

class InterfaceElement {
public:
    virtual ~InterfaceElement() = default;
    virtual engine::GameObject* GetGameObject() const = 0;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual engine::Vector3 GetSize() const = 0;
    virtual void SetSize(engine::Vector3 size) = 0;
    virtual engine::Vector3 GetLocalPosition() const = 0;
    virtual void SetLocalPosition(engine::Vector3 position) = 0;
    virtual engine::Quaternion GetLocalRotation() const = 0;
    // Euler angles in degrees.
    virtual void SetLocalRotation(engine::Vector3 euler) = 0;
    virtual engine::Vector3 GetLocalScale() const = 0;
    virtual void SetLocalScale(engine::Vector3 scale) = 0;
};

// The transform part is fixed; colour, text and size do nothing here (white, "", (1, 1, 1)).
class InterfaceElementBase : public InterfaceElement {
public:
    explicit InterfaceElementBase(engine::GameObject& go);

    engine::GameObject* GetGameObject() const final { return m_go.Get(); }
    engine::Color GetColor() const override { return engine::Color::white(); }
    void SetColor(engine::Color) override {}
    std::string GetText() const override { return {}; }
    void SetText(const std::string&) override {}
    engine::Vector3 GetSize() const override { return engine::Vector3::one(); }
    void SetSize(engine::Vector3) override {}
    engine::Vector3 GetLocalPosition() const final;
    void SetLocalPosition(engine::Vector3 position) final;
    engine::Quaternion GetLocalRotation() const final;
    void SetLocalRotation(engine::Vector3 euler) final;
    engine::Vector3 GetLocalScale() const final;
    void SetLocalScale(engine::Vector3 scale) final;

private:
    engine::Ref<engine::GameObject> m_go;
};

class ActivationScriptTransform final : public InterfaceElementBase {
public:
    using InterfaceElementBase::InterfaceElementBase;
};

// Text is the name of the sprite's frame; an empty text keeps the frame. Size works on sliced
// sprites only (dimensions); other kinds log and read (1, 1, 1).
class ActivationScriptSprite final : public InterfaceElementBase {
public:
    explicit ActivationScriptSprite(ui::BaseSprite& sprite);

    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    engine::Vector3 GetSize() const override;
    void SetSize(engine::Vector3 size) override;

private:
    void LogUnsupported() const;

    engine::Ref<ui::BaseSprite> m_sprite;
};

class ActivationScriptTextLabel final : public InterfaceElementBase {
public:
    explicit ActivationScriptTextLabel(ui::TextMesh& label);

    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    engine::Ref<ui::TextMesh> m_label;
};

// A new adapter for the object: its text label first, then its sprite, else its transform.
std::unique_ptr<InterfaceElementBase> GetGameObjectInterfaceElement(engine::GameObject& go);
// The same, under the name the core's tools give it.
inline std::unique_ptr<InterfaceElementBase> GetObjectInterfaceElement(engine::GameObject& go) {
    return GetGameObjectInterfaceElement(go);
}

// Hides the element at once (alpha 0), shows it with alpha 1 `interval` seconds later, and so on
// until its object is gone; red, green and blue stay as they were at the start. The routine shares
// the element, so the caller may drop its own.
engine::Routine BlinkingRoutine(std::shared_ptr<InterfaceElement> element, float interval);
