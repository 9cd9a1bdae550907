#pragma once

#include <memory>

#include "desktop/drawing/screenshot.h"
#include "engine/graphics/draw_list.h"

namespace Desktop {

class GlCache;
class GlProgram;

/// Draws draw lists with OpenGL ES 3. It must not outlive the window whose context it draws with. Main thread only.
class Painter {
public:
    Painter();
    ~Painter();

    /// Into the window, whose picture is `size` pixels large.
    void Paint(const Engine::DrawList& list, Engine::Vector2Int size);
    /// Into an image of its own; the window stays as it is.
    Screenshot Capture(const Engine::DrawList& list, Engine::Vector2Int size);

private:
    void PaintItem(const Engine::DrawItem& item, const Engine::Matrix4& toScreen);
    void SetProperties(const GlProgram& program, const Engine::Material& material, const Engine::DrawState& state,
                       const Engine::PropertyBlock* overrides);

    std::unique_ptr<GlCache> cache_;
    std::shared_ptr<Engine::Texture> white_;
};

}  // namespace Desktop
