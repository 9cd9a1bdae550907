/*
 * Works out which canvas governs another by walking up the transforms, and fits a root canvas to
 * the screen. Mode, camera and scale factor are read from the root, sorting from the nearest
 * canvas that overrides it. Enabling a canvas registers it with `Canvases` and then fits it;
 * disabling takes it out again.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/base/application.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/graphic.h"

namespace Engine {

KAVEL_REGISTER(Canvas)

Ref<Canvas> Canvas::Outer() const {
    // The search starts at the parent, as `Of` on the own object would find this canvas itself.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? Of(parent->Owner()) : nullptr;
}

Canvas& Canvas::Root() {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Root() : *this;
}

Canvas& Canvas::SortingRoot() {
    const Ref<Canvas> outer = overrideSorting_ ? nullptr : Outer();
    return outer ? outer->SortingRoot() : *this;
}

CanvasMode Canvas::Mode() {
    const Canvas& root = Root();
    return root.mode_ == CanvasMode::Camera && !root.camera_ ? CanvasMode::Overlay : root.mode_;
}

Ref<Camera> Canvas::GetCamera() {
    const Canvas& root = Root();
    if (root.mode_ == CanvasMode::Overlay) return {};
    return root.mode_ == CanvasMode::World && !root.camera_ ? Camera::Main() : root.camera_;
}

void Canvas::SetOverrideSorting(bool value) {
    // Overriding decides which sheet lists the graphics below, so the lists must be made anew.
    if (Assign(overrideSorting_, value)) Canvases::NoteStructureChange();
}

void Canvas::FitToScreen() {
    const Vector2 screen = Application::Host().screenSize;
    if (!IsRoot() || mode_ == CanvasMode::World || screen.x <= 0 || screen.y <= 0) return;

    const auto scaler = GetComponent<CanvasScaler>();
    // On a screen of 1440 x 2560 with a reference of 720 x 1280 the factor is 2, and the rectangle
    // becomes 720 x 1280 units.
    if (Assign(scaleFactor_, scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : 1)) {
        // Glyphs are made for the pixels that they cover.
        for (const auto& graphic : Owner().GetComponentsInChildren<Graphic>()) graphic->MarkVerticesDirty();
    }

    RectTransform& rect = GetRectTransform();
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, screen.x / scaleFactor_);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, screen.y / scaleFactor_);

    Vector3 position(screen * 0.5f, 0);
    Quaternion rotation;
    float scale = scaleFactor_;
    // This canvas is a root here, so `Mode` gives `Camera` only if its own `camera_` is set.
    if (Mode() == CanvasMode::Camera) {
        rotation = camera_->GetTransform().Rotation();
        position = camera_->GetTransform().Position() + rotation * Vector3(0, 0, planeDistance_);
        // World units per pixel: a view 10 units high on 1000 pixels gives 0.01, so at a factor of
        // 2 a canvas unit is 0.02 and the canvas, 500 units high, fills the view.
        scale *= camera_->ViewSizeAt(planeDistance_).y / screen.y;
    }
    const Ref<Transform> parent = rect.Parent();
    rect.SetPosition(position);
    rect.SetRotation(rotation);
    // The parent's scale is divided out, as it multiplies the local one.
    rect.SetLocalScale(parent ? SafeDivide(Vector3(scale), parent->LossyScale()) : Vector3(scale));
}

void Canvas::OnEnable() {
    if (!Owner().GetRectTransform()) throw InvalidOperationError(Format("The canvas '{0}' has no rectangle", Name()));
    Canvases::Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() { Canvases::Remove(*this); }
void Canvas::OnFieldsChanged() { Canvases::NoteStructureChange(); }

}  // namespace Engine
