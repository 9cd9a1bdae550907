/*
 * Keeps GL copies of shaders, textures and batches, and makes or refreshes them as they are asked
 * for. Textures and batches carry a version: Bind always binds the copy but uploads only when its
 * version differs from the original's. Programs are built once per shader id. DropUnused removes
 * the entries whose originals are gone. All of it needs the GL context to be current.
 */
#include "desktop/drawing/gl_cache.h"

#include <cstddef>

#include "engine/base/console.h"

using namespace Engine;

namespace Desktop {
namespace {

struct Attribute {
    GLint lanes;
    GLenum type;
    std::size_t offset;
};

// In the order of the locations that the vertex stage declares.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_FLOAT, offsetof(Vertex, tangent)},  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_FLOAT, offsetof(Vertex, uv0)},      {4, GL_FLOAT, offsetof(Vertex, uv1)},
    {4, GL_FLOAT, offsetof(Vertex, uv2)},      {4, GL_FLOAT, offsetof(Vertex, uv3)},
};

void Upload(const Texture& texture) {
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool alphaOnly = texture.Format() == PixelFormat::Alpha;
    if (alphaOnly) {
        // A texture with alpha alone is stored in the red channel. The swizzle makes it read as
        // white with that value as its alpha, so shaders need no separate case.
        for (const GLenum lane : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, lane, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    static constexpr Color32 kTransparent;
    // A texture without pixels is uploaded as a single default pixel, whatever its size says, so
    // there is always defined content to sample.
    const bool blank = texture.Pixels().empty();
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, blank ? 1 : texture.Width(),
                 blank ? 1 : texture.Height(), 0, alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 blank ? &kTransparent.r : texture.Pixels().data());
}

template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

// Records the layout once in the vertex array, which also remembers the index buffer. The vertex
// buffer has to be bound before the attributes are set, since each pointer call captures the
// buffer bound at that time.
GlCache::BatchCopy::BatchCopy() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    GLuint location = 0;
    for (const auto& [lanes, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location++, lanes, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

const GlProgram* GlCache::Program(const Shader& shader) {
    // The entry is added before the program is built, so a shader that fails keeps its null and is
    // not compiled again on each call.
    const auto [entry, added] = programs_.try_emplace(shader.Id());
    if (added) Guarded([&] { entry->second = std::make_unique<GlProgram>(shader); });
    return entry->second.get();
}

void GlCache::Bind(const Texture& texture) {
    // A new copy starts at version 0, so the first upload relies on the texture having a different
    // version.
    TextureCopy& copy = textures_[texture.Id()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version == texture.Version()) return;
    Upload(texture);
    copy.version = texture.Version();
}

void GlCache::Bind(const std::shared_ptr<const Batch>& batch) {
    BatchCopy& copy = batches_[batch.get()];
    glBindVertexArray(copy.array);
    if (copy.version == batch->Version()) return;
    // The vertex array brings back the index buffer but not the GL_ARRAY_BUFFER binding, so that
    // one is bound again before uploading.
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    Upload(GL_ARRAY_BUFFER, batch->Geometry().vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, batch->Geometry().indices);
    // Held weakly, so the cache does not keep the batch alive and DropUnused can tell when it is
    // gone.
    copy.original = batch;
    copy.version = batch->Version();
}

// Erasing a texture or batch entry deletes its GL objects through their handles.
void GlCache::DropUnused() {
    std::erase_if(programs_, [](const auto& entry) { return !entry.first.IsAlive(); });
    std::erase_if(textures_, [](const auto& entry) { return !entry.first.IsAlive(); });
    std::erase_if(batches_, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace Desktop
