/*
 * Carries out a recorded draw list in GL, with the layer passes before the main pass that shows
 * them. Each pass first brings its textures up to date, then uploads the batcher's quads and draws
 * them batch by batch, changing only the state that differs from the batch before. The GPU's
 * copies of texture sources live in `_residents`, keyed by address and checked for expiry. The
 * vertex array, its buffers and the sampler are bound once in the constructor, and all later
 * uploads and draws rely on those bindings.
 */
#include "engine/render/Gpu.hpp"

#include "engine/texture/TextureSource.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace korvane::engine {
namespace {

constexpr const char* TEXTURED = "void main() { result = texture(image, uv) * tint; }";
constexpr const char* PLAIN = "void main() { result = tint; }";

// Two triangles that share the diagonal from corner 1, top right, to corner 2, bottom left.
constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};
constexpr std::size_t PIXEL_BYTES = platform::Image::BYTES_PER_PIXEL;

/// In the order of `BlendFactor`.
constexpr std::array<GLenum, 11> BLEND_FACTORS{
    GL_ZERO,
    GL_ONE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA_SATURATE,
};

/// GL takes an offset into a buffer as a pointer.
const void* bufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

void describeAttribute(GLuint location, GLint parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour part of 255 reaches the shader as 1.0, while floats pass
    // unchanged.
    glVertexAttribPointer(location, parts, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), bufferOffset(offset));
}

void blendWith(BlendMode mode) {
    if (mode == BlendMode::NONE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Not every GPU takes this factor for the destination.
    const bool saturates = mode.destination == BlendFactor::SourceAlphaSaturate;
    glBlendFunc(BLEND_FACTORS.at(static_cast<std::size_t>(mode.source)),
                saturates ? GL_ONE : BLEND_FACTORS.at(static_cast<std::size_t>(mode.destination)));
}

// An effect's own shader wins, with or without a texture. The result is compared and cached by
// address, not by its text, so equal texts at two addresses make two programs.
const char* shaderOf(const DrawList& list, const DrawState& state) {
    const char* const own = list.effect(state.effect).shader;
    return own ? own : state.texture ? TEXTURED : PLAIN;
}

/// A mipmap level of half the size, each texel the mean of the two by two above it. An odd last row or column is left
/// out, and a side of one texel is averaged with itself. With premultiplied alpha, the plain mean is right.
void halve(std::span<const std::uint8_t> pixels, int width, int height, std::vector<std::uint8_t>& half) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    // `PIXEL_BYTES` comes first so that the whole product is computed as `std::size_t` rather than
    // `int`.
    half.resize(PIXEL_BYTES * halfWidth * halfHeight);
    const auto row = [&](int y) { return pixels.data() + PIXEL_BYTES * width * std::min(y, height - 1); };
    std::uint8_t* out = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* top = row(2 * y);
        const std::uint8_t* bottom = row(2 * y + 1);
        for (int x = 0; x < halfWidth; ++x) {
            const std::size_t left = PIXEL_BYTES * std::min(2 * x, width - 1);
            const std::size_t right = PIXEL_BYTES * std::min(2 * x + 1, width - 1);
            for (std::size_t channel = 0; channel < PIXEL_BYTES; ++channel) {
                // Adding 2 rounds to the nearest value instead of down: 1, 1, 2 and 2 sum to 6,
                // and 8 / 4 gives 2. Four times 255 still gives 255, so the result fits a byte.
                const unsigned sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

} // namespace

Gpu::Gpu() {
    // The vertex array records the index buffer bound while it is current, and each attribute
    // records the vertex buffer bound when it is described. So all three are bound before the
    // attributes.
    glBindVertexArray(_vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    describeAttribute(GlProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(GlProgram::UV, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);

    glSamplerParameteri(_sampler.name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_sampler.name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_sampler.name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // A sampler bound to the unit overrides the filter and wrap settings of whatever texture is
    // bound there.
    glBindSampler(0, _sampler.name());
    checkGl("setting up");
}

FrameCost Gpu::draw(const DrawList& list, Color background, const platform::Viewport& viewport) {
    _cost = {};
    // Drops the copies whose source has ended, which also frees their GL objects, so that neither
    // memory nor the cost below counts them.
    std::erase_if(_residents, [](const auto& entry) { return entry.second.source.expired(); });
    drawList(list, {.viewport = viewport, .bottomUp = true, .background = Tint::of(background)});
    _cost.textures = _residents.size();
    for (const auto& entry : _residents) {
        _cost.textureBytes += entry.second.bytes;
    }
    return _cost;
}

platform::Image Gpu::capture(const DrawList& list, Color background) {
    auto image = platform::Image::blank(list.mainPass().width, list.mainPass().height);
    // The canvas is an ordinary texture source held by a shared pointer, because `residentOf`
    // tracks sources through `weak_from_this`. Drawing into a texture also puts the top row first,
    // which is the order in which the rows are read back.
    const auto canvas = std::make_shared<TextureSource>(image.width, image.height);
    Target target = targetOf(*canvas);
    target.background = Tint::of(background);
    drawList(list, target);
    // The main pass is drawn last and leaves its framebuffer bound, so this reads from the canvas.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _residents.erase(canvas.get());
    checkGl("reading the picture back");

    // A screen shows no alpha, whatever blending has left there.
    for (std::size_t alpha = PIXEL_BYTES - 1; alpha < image.pixels.size(); alpha += PIXEL_BYTES) {
        image.pixels[alpha] = 0xFF;
    }
    image.opaque = true;
    return image;
}

void Gpu::drawList(const DrawList& list, const Target& target) {
    for (const Pass* pass : list.layerPasses()) {
        drawPass(list, *pass, targetOf(*pass->layer));
    }
    drawPass(list, list.mainPass(), target);
}

void Gpu::drawPass(const DrawList& list, const Pass& pass, const Target& target) {
    // Preparing a texture may draw other passes, so it comes before this one takes the batcher and the target.
    for (const DrawState& state : pass.states) {
        if (state.texture) {
            prepare(*state.texture, state.mipLevel > 0);
        }
    }
    _batcher.build(pass, _cost);
    uploadQuads();

    const platform::Viewport& viewport = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    // A clear ignores the viewport but obeys the scissor, so this keeps the background inside the
    // viewport.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(target.background.red, target.background.green, target.background.blue, target.background.alpha);
    glClear(GL_COLOR_BUFFER_BIT);

    // Null makes the first batch set everything, since the pass before may have left any state
    // behind.
    const DrawState* before = nullptr;
    for (const Batch& batch : _batcher.batches()) {
        apply(list, *batch.state, std::exchange(before, batch.state), target);
        // The offset is in bytes: six indices of four bytes take 24 a quad, so a batch from quad
        // 10 starts at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstQuad * sizeof(QUAD_INDICES)));
    }
    glDisable(GL_SCISSOR_TEST);
    checkGl("drawing a pass");
}

void Gpu::uploadQuads() {
    const auto& quads = _batcher.quads();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Batcher::Corners)), quads.data(),
                 GL_STREAM_DRAW);
    // The indices depend on the number of quads alone, so a buffer made for more quads serves
    // fewer as well.
    if (quads.size() <= _indexedQuads) {
        return;
    }
    // Rounding up to a power of two keeps the buffer from being remade for each small increase:
    // 600 quads make indices for 1024.
    _indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    indices.reserve(_indexedQuads * QUAD_INDICES.size());
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QUAD_INDICES) {
            // With four corners to a quad, quad 2 gets 8, 9, 10, 10, 9, 11.
            indices.push_back(quad * std::tuple_size_v<Batcher::Corners> + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void Gpu::apply(const DrawList& list, const DrawState& state, const DrawState* before, const Target& target) {
    const char* const shader = shaderOf(list, state);
    // Both comparisons are needed. Two effects can share a shader but differ in parameters, and
    // effect 0 means one shader with a texture and another without.
    if (!before || before->effect != state.effect || shaderOf(list, *before) != shader) {
        use(shader, list.effect(state.effect), target);
    }
    if (!before || before->texture != state.texture || before->mipLevel != state.mipLevel) {
        // `drawPass` has prepared every texture among the states of the pass, so the entry exists.
        // Level 0 is the texture itself, and level 1 is the first of `smaller`.
        const Resident* resident = state.texture ? &_residents.at(state.texture) : nullptr;
        glBindTexture(GL_TEXTURE_2D, !resident             ? 0
                                     : state.mipLevel == 0 ? resident->texture.name()
                                                           : resident->smaller.at(state.mipLevel - 1).name());
    }
    if (!before || before->blend != state.blend) {
        blendWith(state.blend);
    }
    if (!before || before->clip != state.clip) {
        const platform::Viewport& viewport = target.viewport;
        // GL measures the scissor from row 0 of the framebuffer. In a window 600 high, a clip from
        // 100 to 250 starts at 600 - 250 = 350; in a texture it starts at 100.
        const int y = target.bottomUp ? viewport.height - state.clip.bottom : state.clip.top;
        glScissor(viewport.x + state.clip.left, viewport.y + y, state.clip.width(), state.clip.height());
    }
}

void Gpu::use(const char* shader, const Effect& effect, const Target& target) {
    // The program is built the first time its shader is used and found by the pointer from then
    // on.
    const GlProgram& program = _programs.try_emplace(shader, shader).first->second;
    const float downwards = target.bottomUp ? -1 : 1;
    glUseProgram(program.name());
    // Maps x from 0 to the width onto -1 to 1. Row 0 goes to 1, the top, in a window, and to -1,
    // the first row of texels, in a texture. Uniforms belong to the program in use, so they are
    // set after `glUseProgram`.
    glUniform4f(program.projection(), 2.0F / static_cast<float>(target.viewport.width),
                2 * downwards / static_cast<float>(target.viewport.height), -1, -downwards);
    glUniform4fv(program.parameters(), static_cast<GLsizei>(effect.parameters.size() / 4), effect.parameters.data());
}

Gpu::Resident& Gpu::residentOf(TextureSource& source) {
    if (const auto found = _residents.find(&source); found != _residents.end()) {
        // A new source can be given the address of one that has ended. The expired pointer tells
        // them apart, so the new one does not inherit the old texture, size or revision.
        if (!found->second.source.expired()) {
            return found->second;
        }
        _residents.erase(found);
    }
    Resident& resident = _residents[&source];
    resident.source = source.weak_from_this();
    resident.bytes = PIXEL_BYTES * source.width() * source.height();
    glBindTexture(GL_TEXTURE_2D, resident.texture.name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Only reserves the storage. The contents are undefined until `prepare` uploads pixels or a
    // pass clears and draws into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.width(), source.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    checkGl("making a texture");
    return resident;
}

void Gpu::prepare(TextureSource& source, bool mipmapped) {
    Resident& resident = residentOf(source);
    // The new revision is noted before any drawing, so a list that shows its own source finds it
    // up to date here and does not recurse without end. A fresh copy has revision 0, below the 1
    // at which `Revised` starts, so it is filled the first time.
    if (std::exchange(resident.revision, source.revision()) != source.revision()) {
        resident.mipmapped = false;
        if (const DrawList* drawing = source.drawing()) {
            // This can add entries to `_residents`, but `resident` stays valid because an
            // unordered map does not move its elements. A source with neither a list nor pixels
            // keeps what its texture holds.
            drawList(*drawing, targetOf(source));
        } else if (!source.pixels().empty()) {
            glBindTexture(GL_TEXTURE_2D, resident.texture.name());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width(), source.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            source.pixels().data());
        }
    }
    // The flag is set only when levels are wanted, and a new revision clears it, so they are made
    // at most once a revision.
    if (mipmapped && !std::exchange(resident.mipmapped, true)) {
        makeSmallerLevels(source, resident);
    }
}

// Each level is a texture of its own rather than a level of the source's: a software rasteriser makes levels many
// times more slowly than this, and adding them to a texture makes it copy the texture whole.
void Gpu::makeSmallerLevels(TextureSource& source, Resident& resident) {
    int width = source.width();
    int height = source.height();
    // Starts again from the full size, so that remaking the levels does not count their bytes
    // twice.
    resident.bytes = PIXEL_BYTES * width * height;
    if (source.pixels().empty()) {
        return;
    }
    std::vector<std::uint8_t> level;
    std::vector<std::uint8_t> above;
    for (std::size_t index = 0; index < resident.smaller.size(); ++index) {
        // Each level is made from the one before: 100 by 30 gives 50 by 15, then 25 by 7, then 12
        // by 3.
        halve(index == 0 ? source.pixels() : above, width, height, level);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glBindTexture(GL_TEXTURE_2D, resident.smaller[index].name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        resident.bytes += level.size();
        // `above` now holds the level just made, and the next one reuses the memory of the other
        // buffer.
        std::swap(level, above);
    }
    checkGl("making mip levels");
}

Gpu::Target Gpu::targetOf(TextureSource& source) {
    Resident& resident = residentOf(source);
    if (!resident.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer.emplace().name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.texture.name(), 0);
    }
    // The viewport is the size of the texture, not of the pass, so pixels map one to one onto
    // texels even when a layer is larger than its pass.
    return {.framebuffer = resident.framebuffer->name(), .viewport = {0, 0, source.width(), source.height()}};
}

} // namespace korvane::engine
