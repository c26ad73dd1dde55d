/*
 * Builds a GL program from the shared vertex stage and a caller's fragment body, and in debug
 * builds turns GL errors into exceptions. Both stages are compiled without a check of their own.
 * Their messages are kept until the link, whose failure throws one exception carrying all three
 * logs, and the uniform locations are read after that.
 */
#include "engine/render/Gl.hpp"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace korvane::engine {
namespace {

constexpr const char* VERSION = "#version 300 es\n";

constexpr const char* VERTEX_STAGE = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 projection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexColor;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_DECLARATIONS = R"(
precision highp float;
uniform highp sampler2D image;
uniform vec4 parameters[3];
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

using InfoLog = std::array<char, 1024>;

/// Gives what the compiler had to say.
InfoLog attach(GLuint program, GLenum stage, const char* declarations, const char* body) {
    const GLuint shader = glCreateShader(stage);
    // GL joins these strings into one text. The version directive has to stand first in it, and
    // its line break ends it before the declarations follow.
    const std::array sources{VERSION, declarations, body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is still attached, so this only marks it, and GL frees it together with the
    // program.
    glDeleteShader(shader);
    return log;
}

} // namespace

GlProgram::GlProgram(const char* fragmentShader) : _name(glCreateProgram()) {
    const InfoLog vertexLog = attach(_name, GL_VERTEX_SHADER, "", VERTEX_STAGE);
    const InfoLog fragmentLog = attach(_name, GL_FRAGMENT_SHADER, FRAGMENT_DECLARATIONS, fragmentShader);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog linkLog{};
        glGetProgramInfoLog(_name, linkLog.size(), nullptr, linkLog.data());
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(_name);
        throw std::runtime_error(
            fmt::format("Cannot build a shader: {}{}{}", vertexLog.data(), fragmentLog.data(), linkLog.data()));
    }
    // A uniform that the linked shader does not use has location -1, which `glUniform` calls
    // ignore.
    _projection = glGetUniformLocation(_name, "projection");
    _parameters = glGetUniformLocation(_name, "parameters");
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void checkGl([[maybe_unused]] std::string_view step) {
#ifndef NDEBUG
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error(fmt::format("OpenGL error {:#x} while {}", error, step));
    }
#endif
}

} // namespace korvane::engine
