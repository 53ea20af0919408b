/*
 * Stores a material's properties in one map from name to a variant, so a name holds one value of
 * one type at a time. The setters replace whatever the name held, and the getters go through Find,
 * which yields a value only when the type matches exactly. Texture offsets and scales live in a
 * second map, independent of whether the texture itself is set. The registration at the end adds
 * two hand-written fields that pick the textures and the colours out of the mixed map as separate
 * JSON objects.
 */
#include "platform/render/material.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/json.h"

namespace render {

Material::Material(std::string name, std::string shaderName) : m_shaderName(std::move(shaderName)) {
    SetName(std::move(name));
}

// Takes the shader's name and keeps no link to the shader object.
Material::Material(const Shader& shader) : m_shaderName(shader.name()) {}

// Returns null both for a missing name and for a value of another type, so callers fall back the
// same way in either case. The pointer leads into the map's own value and must not be kept across
// a later set of that name. The maps compare with std::less<>, so a string_view is looked up
// without building a string.
template <class T>
const T* Material::Find(std::string_view name) const {
    const auto found = m_properties.find(name);
    return found == m_properties.end() ? nullptr : std::get_if<T>(&found->second);
}

// True for a value of any type, so a typed getter may still return its default for a name that is
// present.
bool Material::HasProperty(std::string_view name) const { return m_properties.find(name) != m_properties.end(); }

float Material::GetFloat(std::string_view name, float defaultValue) const {
    // No conversion takes place: after SetInt of 2 under this name, GetFloat gives the default,
    // not 2.0.
    const float* value = Find<float>(name);
    return value != nullptr ? *value : defaultValue;
}

int Material::GetInt(std::string_view name, int defaultValue) const {
    const int* value = Find<int>(name);
    return value != nullptr ? *value : defaultValue;
}

engine::Color Material::GetColor(std::string_view name, engine::Color defaultValue) const {
    const engine::Color* value = Find<engine::Color>(name);
    return value != nullptr ? *value : defaultValue;
}

engine::Vector4 Material::GetVector(std::string_view name, engine::Vector4 defaultValue) const {
    const engine::Vector4* value = Find<engine::Vector4>(name);
    return value != nullptr ? *value : defaultValue;
}

std::string Material::GetTexture(std::string_view name) const {
    const Texture* value = Find<Texture>(name);
    return value != nullptr ? value->name : std::string();
}

// Assigning replaces the variant as a whole, so setting a float under a name that held a colour
// discards the colour.
void Material::SetFloat(std::string_view name, float value) { m_properties.insert_or_assign(std::string(name), value); }
void Material::SetInt(std::string_view name, int value) { m_properties.insert_or_assign(std::string(name), value); }
void Material::SetColor(std::string_view name, engine::Color value) {
    m_properties.insert_or_assign(std::string(name), value);
}
void Material::SetVector(std::string_view name, engine::Vector4 value) {
    m_properties.insert_or_assign(std::string(name), value);
}
void Material::SetTexture(std::string_view name, std::string textureName) {
    // The wrapper type marks the string as a texture name, which is how the stored textures field
    // recognises it among the other values.
    m_properties.insert_or_assign(std::string(name), Texture{std::move(textureName)});
}

std::span<const engine::Vector4> Material::GetVectorArray(std::string_view name) const {
    const auto* values = Find<std::vector<engine::Vector4>>(name);
    return values != nullptr ? std::span<const engine::Vector4>(*values) : std::span<const engine::Vector4>();
}

void Material::SetVectorArray(std::string_view name, std::span<const engine::Vector4> values) {
    const auto found = m_properties.find(name);
    if (found != m_properties.end()) {
        // Filling the held vector in place keeps its capacity, so a shorter array also fits
        // without allocating. A missing name, or one of another type, falls through to a new
        // vector below.
        if (auto* held = std::get_if<std::vector<engine::Vector4>>(&found->second)) {
            held->assign(values.begin(), values.end());
            return;
        }
    }
    m_properties.insert_or_assign(std::string(name), std::vector<engine::Vector4>(values.begin(), values.end()));
}

// Creates the default placement on the first write, so setting just the offset leaves the scale at
// (1, 1). The reference stays valid when other names are added, since std::map does not move its
// elements.
Material::Placement& Material::PlacementOf(std::string_view name) {
    auto found = m_placements.find(name);
    if (found == m_placements.end()) found = m_placements.emplace(std::string(name), Placement{}).first;
    return found->second;
}

engine::Vector2 Material::GetTextureOffset(std::string_view name) const {
    const auto found = m_placements.find(name);
    // Reading an unknown name returns the default and adds no entry, which keeps the getter const.
    return found == m_placements.end() ? Placement{}.offset : found->second.offset;
}

void Material::SetTextureOffset(std::string_view name, engine::Vector2 offset) { PlacementOf(name).offset = offset; }

engine::Vector2 Material::GetTextureScale(std::string_view name) const {
    const auto found = m_placements.find(name);
    return found == m_placements.end() ? Placement{}.scale : found->second.scale;
}

void Material::SetTextureScale(std::string_view name, engine::Vector2 scale) { PlacementOf(name).scale = scale; }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Whole maps are replaced, not merged: a property that the other material lacks disappears
    // here. The render queue is not copied.
    m_properties = other.m_properties;
    m_placements = other.m_placements;
    m_enableInstancing = other.m_enableInstancing;
}

// The stored textures: a JSON object of property name to texture asset name.
engine::FieldInfo Material::TexturesField() {
    engine::FieldInfo info;
    info.name = "textures";
    info.read = [](void* owner, const Json& value, engine::FieldReadContext& context) {
        if (!value.is_object()) {
            context.Error("expected an object of texture names");
            return;
        }
        // The owner arrives untyped; the cast holds because this field is registered for Material
        // alone.
        auto* material = static_cast<Material*>(owner);
        // Entries are added to the properties already held. A bad entry is reported and skipped,
        // and the rest are still read.
        for (const auto& [property, texture] : value.items()) {
            if (texture.is_string()) {
                material->SetTexture(property, texture.get<std::string>());
            } else {
                context.Error("the texture of \"" + property + "\" is no name");
            }
        }
    };
    info.write = [](const void* owner, engine::FieldWriteContext&) {
        Json textures = Json::object();
        for (const auto& [property, value] : static_cast<const Material*>(owner)->m_properties) {
            // Other types are passed over. With no textures the result is an empty object, which
            // the reader accepts.
            if (const auto* texture = std::get_if<Texture>(&value)) textures[property] = texture->name;
        }
        return textures;
    };
    return info;
}

// The stored colours: a JSON object of property name to colour (four floats).
engine::FieldInfo Material::ColorsField() {
    engine::FieldInfo info;
    info.name = "colors";
    info.read = [](void* owner, const Json& value, engine::FieldReadContext& context) {
        if (!value.is_object()) {
            context.Error("expected an object of colours");
            return;
        }
        auto* material = static_cast<Material*>(owner);
        for (const auto& [property, stored] : value.items()) {
            engine::Color color;
            // The count is checked before the codec runs, so an array of three numbers is reported
            // by property name.
            if (!stored.is_array() || stored.size() != 4) {
                // The colour is set only after the codec succeeds, so a failed read leaves an
                // earlier value of the property untouched.
                context.Error("the colour of \"" + property + "\" is no four numbers");
            } else if (engine::FieldCodec<engine::Color>::Read(stored, color, context)) {
                material->SetColor(property, color);
            }
        }
    };
    info.write = [](const void* owner, engine::FieldWriteContext& context) {
        Json colors = Json::object();
        for (const auto& [property, value] : static_cast<const Material*>(owner)->m_properties) {
            if (const auto* color = std::get_if<engine::Color>(&value)) {
                colors[property] = engine::FieldCodec<engine::Color>::Write(*color, context);
            }
        }
        return colors;
    };
    return info;
}

// Floats, ints, vectors, vector arrays and texture placements have no field in this list; they are
// set from code.
const bool Material::s_registered = engine::ComponentRegistry::RegisterClass<Material, void>(
    engine::ComponentRegistry::Kind::DataAsset, "Material",
    {engine::MakeField("shader", &Material::m_shaderName), engine::MakeField("renderQueue", &Material::m_renderQueue),
     engine::MakeField("enableInstancing", &Material::m_enableInstancing), TexturesField(), ColorsField()});

}  // namespace render
