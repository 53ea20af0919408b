// A material: its name, the name of its shader, typed properties by name, the offset and scale of
// each texture property and whether it draws instanced. Headless, so it holds what was set and
// nothing draws it. Shared between renderers through std::shared_ptr; a renderer's
// own copy is named "<name> (Instance)". Also a stored asset, named by its file:
// {"type": "Material", "fields": {"shader": "...", "renderQueue": 2000, "textures": {"_MainTex": "..."},
// "colors": {"_TintColor": [r, g, b, a]}}}.
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/stored_field.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"
#include "platform/render/shader.h"

namespace render {

class Material : public engine::DataAsset {
public:
    static constexpr std::string_view kInstanceSuffix = " (Instance)";
    static constexpr std::string_view kMainTexture = "_MainTex";

    Material() = default;
    Material(std::string name, std::string shaderName);
    // A new, unnamed material of the shader.
    explicit Material(const Shader& shader);
    // A copy of another material's shader and properties under the same name.
    Material(const Material& source) = default;

    const std::string& shaderName() const { return m_shaderName; }
    void SetShaderName(std::string shaderName) { m_shaderName = std::move(shaderName); }

    bool HasProperty(std::string_view name) const;
    // A missing property, or one holding another type, gives the default.
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
    int GetInt(std::string_view name, int defaultValue = 0) const;
    engine::Color GetColor(std::string_view name, engine::Color defaultValue = {}) const;
    engine::Vector4 GetVector(std::string_view name, engine::Vector4 defaultValue = {}) const;
    // The texture's asset name, empty when none.
    std::string GetTexture(std::string_view name) const;
    // A vector array, empty when none; the view lasts until the property is set again.
    std::span<const engine::Vector4> GetVectorArray(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetColor(std::string_view name, engine::Color value);
    void SetVector(std::string_view name, engine::Vector4 value);
    void SetTexture(std::string_view name, std::string textureName);
    // Setting an array of the same length again reuses its storage, so a per-frame set allocates nothing.
    void SetVectorArray(std::string_view name, std::span<const engine::Vector4> values);

    // Where a texture property samples: offset (0, 0) and scale (1, 1) until set.
    engine::Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, engine::Vector2 offset);
    engine::Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, engine::Vector2 scale);
    // The "_MainTex" property's.
    engine::Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(engine::Vector2 offset) { SetTextureOffset(kMainTexture, offset); }

    bool enableInstancing() const { return m_enableInstancing; }
    void SetEnableInstancing(bool value) { m_enableInstancing = value; }
    // The draw order: lower queues draw first; 2000 is opaque geometry.
    int renderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int value) { m_renderQueue = value; }
    // Takes every property, texture placement and the instancing flag of `other`; keeps the
    // name and the shader.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct Texture {
        std::string name;
    };
    using Value = std::variant<float, int, engine::Color, engine::Vector4, Texture, std::vector<engine::Vector4>>;

    template <class T>
    const T* Find(std::string_view name) const;

    static engine::FieldInfo TexturesField();
    static engine::FieldInfo ColorsField();
    static const bool s_registered;

    std::string m_shaderName;
    struct Placement {
        engine::Vector2 offset{0.0f, 0.0f};
        engine::Vector2 scale{1.0f, 1.0f};
    };
    Placement& PlacementOf(std::string_view name);

    std::map<std::string, Value, std::less<>> m_properties;
    std::map<std::string, Placement, std::less<>> m_placements;
    bool m_enableInstancing = false;
    int m_renderQueue = 2000;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace render
