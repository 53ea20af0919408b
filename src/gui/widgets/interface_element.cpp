/*
 * Implements the adapters that let callers treat a label, a sprite or a bare object alike, the
 * factory that picks one, and a blinking routine built on that common face. Each adapter holds
 * references to scene objects it does not own and checks them on every call. Once the target is
 * gone, getters return neutral values and setters do nothing.
 */
#include "src/gui/widgets/interface_element.h"

#include <fmt/format.h>

#include <typeinfo>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"

InterfaceElementBase::InterfaceElementBase(engine::GameObject& go) : m_go(&go) {}

engine::Vector3 InterfaceElementBase::GetLocalPosition() const {
    return m_go ? m_go->transform()->localPosition() : engine::Vector3::zero();
}

void InterfaceElementBase::SetLocalPosition(engine::Vector3 position) {
    if (m_go) m_go->transform()->SetLocalPosition(position);
}

engine::Quaternion InterfaceElementBase::GetLocalRotation() const {
    // A missing object reads as the identity rotation, and as zero position and unit scale in the
    // neighbouring getters.
    return m_go ? m_go->transform()->localRotation() : engine::Quaternion::identity();
}

void InterfaceElementBase::SetLocalRotation(engine::Vector3 euler) {
    if (m_go) m_go->transform()->SetLocalEulerAngles(euler);
}

engine::Vector3 InterfaceElementBase::GetLocalScale() const {
    return m_go ? m_go->transform()->localScale() : engine::Vector3::one();
}

void InterfaceElementBase::SetLocalScale(engine::Vector3 scale) {
    if (m_go) m_go->transform()->SetLocalScale(scale);
}

ActivationScriptSprite::ActivationScriptSprite(ui::BaseSprite& sprite)
    : InterfaceElementBase(*sprite.gameObject()), m_sprite(&sprite) {}

engine::Color ActivationScriptSprite::GetColor() const {
    return m_sprite ? m_sprite->color() : engine::Color::white();
}

void ActivationScriptSprite::SetColor(engine::Color color) {
    if (m_sprite) m_sprite->SetColor(color);
}

std::string ActivationScriptSprite::GetText() const {
    // Both the sprite and its current frame may be missing; either case reads as an empty name.
    const ui::SpriteDefinition* frame = m_sprite ? m_sprite->CurrentSprite() : nullptr;
    return frame != nullptr ? frame->name : std::string();
}

void ActivationScriptSprite::SetText(const std::string& text) {
    if (m_sprite && !text.empty()) m_sprite->SetSprite(text);
}

engine::Vector3 ActivationScriptSprite::GetSize() const {
    // The cast gives null for a missing sprite as well as for another kind; LogUnsupported tells
    // the two apart and stays silent for the missing one.
    if (const auto* sliced = dynamic_cast<const ui::SlicedSprite*>(m_sprite.Get())) {
        return {sliced->dimensions.x, sliced->dimensions.y, 1.0f};
    }
    LogUnsupported();
    return engine::Vector3::one();
}

void ActivationScriptSprite::SetSize(engine::Vector3 size) {
    if (auto* sliced = dynamic_cast<ui::SlicedSprite*>(m_sprite.Get())) {
        // Only x and y are used; z has no meaning for a flat sprite and reads back as 1.
        sliced->SetDimensions({size.x, size.y});
        return;
    }
    LogUnsupported();
}

void ActivationScriptSprite::LogUnsupported() const {
    const ui::BaseSprite* sprite = m_sprite.Get();
    if (sprite == nullptr) return;
    // Dereferencing inside typeid yields the sprite's actual class rather than the base, so the
    // log names the real kind when it is registered.
    const engine::ComponentRegistry::ClassInfo* info = engine::ComponentRegistry::Find(typeid(*sprite));
    engine::Debug::LogError(fmt::format("Unsupported Sprite Type! You must assign needed action to {0}.",
                                        info != nullptr ? info->name : std::string("BaseSprite")));
}

ActivationScriptTextLabel::ActivationScriptTextLabel(ui::TextMesh& label)
    : InterfaceElementBase(*label.gameObject()), m_label(&label) {}

engine::Color ActivationScriptTextLabel::GetColor() const {
    return m_label ? m_label->color() : engine::Color::white();
}

void ActivationScriptTextLabel::SetColor(engine::Color color) {
    if (m_label) m_label->SetColor(color);
}

std::string ActivationScriptTextLabel::GetText() const { return m_label ? m_label->text() : std::string(); }

void ActivationScriptTextLabel::SetText(const std::string& text) {
    if (m_label) m_label->SetText(text);
}

std::unique_ptr<InterfaceElementBase> GetGameObjectInterfaceElement(engine::GameObject& go) {
    // The order decides for an object that carries both: it is handled as a label, and its sprite
    // is left alone.
    if (auto* label = go.GetComponent<ui::TextMesh>()) return std::make_unique<ActivationScriptTextLabel>(*label);
    if (auto* sprite = go.GetComponent<ui::BaseSprite>()) return std::make_unique<ActivationScriptSprite>(*sprite);
    return std::make_unique<ActivationScriptTransform>(go);
}

// The element is taken by value because the routine's frame outlives the call; a reference could
// dangle after the first wait.
engine::Routine BlinkingRoutine(std::shared_ptr<InterfaceElement> element, float interval) {
    if (!element || element->GetGameObject() == nullptr) co_return;
    // Read once, so a colour set by others during the blinking is overwritten at the next step.
    // The original alpha is not kept: an element that started at 0.5 is shown at 1.
    engine::Color color = element->GetColor();
    bool shown = false;
    // Tested again after each wait, since the object may be destroyed in between. With an interval
    // of 0.5 the element is hidden at 0 s, shown at 0.5 s and hidden again at 1 s.
    while (element->GetGameObject() != nullptr) {
        color.a = shown ? 1.0f : 0.0f;
        element->SetColor(color);
        co_yield engine::WaitSeconds{interval};
        shown = !shown;
    }
}
