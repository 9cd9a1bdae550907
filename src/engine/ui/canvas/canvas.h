#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/sorting_layer.h"
#include "engine/ui/ui_component.h"

namespace Engine {

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over every camera. Its world units are screen pixels.
    Camera,   ///< Covers the view of its camera, at a distance. Without a camera it is an overlay.
    World,    ///< Stands where its transform puts it.
};
KAVEL_ENUM(CanvasMode, Overlay, Camera, World)

/// Draws the graphics at and below its object, parents before children. The outermost canvas is the root: its mode and
/// its camera hold for all. One inside it is drawn in its turn, unless it overrides the sorting: then it has a place of
/// its own in the drawing order, and no mask above it applies. A disabled canvas hides all that is below it.
class Canvas : public UiComponent {
public:
    KAVEL_FIELDS(Canvas, mode_, camera_, planeDistance_, overrideSorting_, sortingLayer_, sortingOrder_, extraChannels_)

    /// The nearest canvas at or above an object, active or not.
    static Ref<Canvas> Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(true); }

    bool IsRoot() const { return !Outer(); }
    Canvas& Root();
    /// The canvas whose sorting holds for this one: the nearest that overrides it, else the root. Shaders see the
    /// vertices in its local space.
    Canvas& SortingRoot();

    CanvasMode Mode();
    /// The camera that maps this canvas to the screen: none for an overlay, the main one for a world canvas without.
    Ref<Camera> GetCamera();
    void SetMode(CanvasMode mode) { mode_ = mode; }
    void SetCamera(Ref<Camera> camera) { camera_ = camera; }
    /// Screen pixels to one unit of the root.
    float ScaleFactor() { return Root().scaleFactor_; }

    bool OverrideSorting() const { return overrideSorting_; }
    /// Those of the `SortingRoot`.
    SortingLayer GetSortingLayer() { return SortingRoot().sortingLayer_; }
    int SortingOrder() { return SortingRoot().sortingOrder_; }
    void SetOverrideSorting(bool value);
    void SetSortingLayer(SortingLayer layer) { sortingLayer_ = layer; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// The `VertexChannel` bits that reach the shaders of this canvas's graphics.
    int ExtraChannels() const { return extraChannels_; }
    void SetExtraChannels(int channels) { extraChannels_ = channels; }

    /// Sizes and places a root that covers the screen or a camera's view. The frame does this by itself.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    Ref<Canvas> Outer() const;

    CanvasMode mode_ = CanvasMode::Overlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    SortingLayer sortingLayer_;
    int sortingOrder_ = 0;
    int extraChannels_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace Engine
