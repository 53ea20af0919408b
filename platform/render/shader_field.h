// How a shader is stored in object files: by its name, "patternShader": "Mobile/Diffuse"; null or
// an empty name is no shader. Include it where a registered field holds a shader.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/stored_field.h"
#include "platform/render/shader.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<render::Shader>> {
    static bool Read(const Json& value, std::shared_ptr<render::Shader>& out, FieldReadContext& context) {
        std::string name;
        if (!value.is_null() && !FieldCodec<std::string>::Read(value, name, context)) return false;
        out = name.empty() ? nullptr : render::Shader::Find(name);
        return true;
    }
    static Json Write(const std::shared_ptr<render::Shader>& value, FieldWriteContext&) {
        return value != nullptr ? Json(value->name()) : Json(nullptr);
    }
};

}  // namespace engine
