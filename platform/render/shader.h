// A shader, known by name: materials are made from one, and its maximum level of detail caps
// which of its passes would draw. Headless, so every shader the game names exists (there are no
// builds that strip them); one object per name for the life of the process. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace render {

class Shader {
public:
    explicit Shader(std::string name) : m_name(std::move(name)) {}

    // The shader of that name, the same one at every ask; null (with an error line) for an empty name.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& name() const { return m_name; }
    // 0 means no cap.
    int maximumLOD() const { return m_maximumLOD; }
    void SetMaximumLOD(int lod) { m_maximumLOD = lod; }

private:
    std::string m_name;
    int m_maximumLOD = 0;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace render
