#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace korvane::engine {

/// Owns one GL object. Its context must be current when it is made and when it ends.
template <auto& generate, auto& release>
class GlObject {
public:
    GlObject() { generate(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { release(1, &_name); }

    GLuint name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// The vertex stage that all drawing shares, linked with an effect's fragment stage.
class GlProgram {
public:
    static constexpr GLuint POSITION = 0;
    static constexpr GLuint UV = 1;
    static constexpr GLuint COLOR = 2;

    /// Throws with the compiler's message.
    explicit GlProgram(const char* fragmentShader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    GLuint name() const { return _name; }
    /// The location of the scale (xy) and offset (zw) from pixels to clip space.
    GLint projection() const { return _projection; }
    GLint parameters() const { return _parameters; }

private:
    GLuint _name;
    GLint _projection = -1;
    GLint _parameters = -1;
};

/// In a debug build, throws when a GL call has failed since the last check, naming the step.
void checkGl(std::string_view step);

} // namespace korvane::engine
