#pragma once

#include <vector>

#include <imgui.h>

#include "engine/graphics/batch.h"
#include "engine/ui/gui/gui.h"

namespace Engine {

inline ImVec2 ToImGui(Vector2 v) { return {v.x, v.y}; }

/// One frame of Dear ImGui: begun by the first control that is drawn, and handed to the draw list after the last.
/// Internal to the immediate GUI.
class GuiPass {
public:
    /// Begins the pass if this frame has none yet.
    static GuiPass& Current();
    static GuiPass& Latest();

    /// Notes a control, whose rectangle is on the screen. Gives its id if the pointer may act on it: it is the topmost
    /// under the pointer, or is being held. Otherwise gives 0.
    ImGuiID AddControl(const Rect& rect, std::string_view text, bool takesPointer);
    std::span<const Gui::Control> Shown() const { return shown_; }
    /// The topmost control of the latest frame that takes a pointer there; null when there is none.
    const Gui::Control* ControlAt(Vector2 point) const;

    /// `uv` counts from the texture's bottom left.
    void DrawImage(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color = Color::White(),
                   const Rect& uv = {0, 0, 1, 1});
    /// With the tint.
    ImU32 Pack(Color color) const;
    Rect ClipRect() const;

    /// For the frame loop.
    void End();

    Color tint;
    Vector2 origin;  ///< Where on the screen the callers' rectangles count from.

    /// Where the next control goes that takes its place by itself.
    struct Layout {
        Vector2 cursor;
        float lineHeight = 0;
        int openRows = 0;
        float scale = 1;
    } layout;

private:
    void CreateContext();
    void Begin();
    void FillBatch(const ImDrawList& list);

    std::shared_ptr<Texture> shapes_;                 // The library's own atlas, which its shapes are drawn with.
    std::vector<std::shared_ptr<Texture>> textures_;  // A texture's id in this pass is its index.
    std::vector<Gui::Control> controls_;
    std::vector<Gui::Control> shown_;
    std::shared_ptr<Batch> batch_ = std::make_shared<Batch>();
    Mesh mesh_;
    ImGuiID underPointer_ = 0;
    bool open_ = false;
};

}  // namespace Engine
