// A linked GL shader program made from a vertex and a fragment source, with the locations of its
// uniforms looked up once. Owned by the pass that draws with it; main thread, with the window's GL
// context current.
#pragma once

#include <string>

namespace window {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's or linker's message in `error`, when the sources do not build.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    unsigned id() const { return m_id; }
    int Uniform(const char* name) const;

private:
    unsigned m_id = 0;
};

}  // namespace window
