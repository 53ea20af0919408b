/*
 * Compiles two shader sources, links them and keeps only the program's id. Each failure path
 * deletes the GL objects made so far, and on a new object the id is then still 0, which the
 * destructor skips.
 */
#include "platform/window/gl_program.h"

#include "platform/window/gl_api.h"

namespace window {
namespace {

// Returns 0 on failure with the log, cut to 1023 characters, in `error`; success leaves `error`
// untouched.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_id != 0) glDeleteProgram(m_id);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vertex);
    glAttachShader(m_id, fragment);
    glLinkProgram(m_id);
    // The linked program no longer needs the shaders. While attached they are only marked, and GL
    // frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[1024] = {};
    glGetProgramInfoLog(m_id, sizeof(log), nullptr, log);
    error = log;
    glDeleteProgram(m_id);
    m_id = 0;
    return false;
}

// Asks GL on every call. A name that is not an active uniform gives -1, which the glUniform calls
// ignore.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

}  // namespace window
