#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "desktop/drawing/gl_handle.h"
#include "desktop/drawing/gl_program.h"
#include "engine/graphics/batch.h"

namespace Desktop {

/// The device's copies of the engine's shaders, textures and batches. Each is uploaded when it is first used and after
/// it changed, and freed once the original is gone.
class GlCache {
public:
    /// Null for a shader that does not compile, which is reported once.
    const GlProgram* Program(const Engine::Shader& shader);
    /// To the active texture unit.
    void Bind(const Engine::Texture& texture);
    void Bind(const std::shared_ptr<const Engine::Batch>& batch);
    void DropUnused();

private:
    struct TextureCopy {
        GlTexture name;
        std::uint64_t version = 0;
    };
    struct BatchCopy {
        BatchCopy();

        GlVertexArray array;
        GlBuffer vertices;
        GlBuffer indices;
        std::weak_ptr<const Engine::Batch> original;
        std::uint64_t version = 0;
    };

    std::map<Engine::ObjectId, std::unique_ptr<GlProgram>> programs_;
    std::map<Engine::ObjectId, TextureCopy> textures_;
    std::unordered_map<const Engine::Batch*, BatchCopy> batches_;
};

}  // namespace Desktop
