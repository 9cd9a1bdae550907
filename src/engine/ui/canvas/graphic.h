#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class Canvas;

/// Something that a canvas draws, and that the pointer can hit anywhere in its rectangle. Its mesh is built once in a
/// frame in which it was marked dirty; moving, fading and masking it rebuild nothing.
class Graphic : public UiComponent {
public:
    KAVEL_FIELDS(Graphic, color_, material_, raycastTarget_)

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    /// None for the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// Never none.
    const std::shared_ptr<Material>& MaterialForRendering() const {
        return material_ ? material_ : Material::Default();
    }
    /// None for the material's own.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    /// Multiplies the finished mesh. Controls show their state with it.
    Color Tint() const { return tint_; }
    /// Moves the tint there over real time; at once for no duration, or while the graphic is disabled.
    void CrossFadeTint(Color target, float duration);

    /// The nearest canvas at or above it.
    Ref<Canvas> GetCanvas() const;
    /// As last built, mesh effects included, in local space.
    const Mesh& GetMesh() const { return mesh_; }

    void MarkVerticesDirty();
    /// The vertices, and the layout that the object takes part in.
    void MarkAllDirty();

protected:
    /// Fills the empty mesh, by default with the rectangle in the graphic's colour.
    virtual void PopulateMesh(Mesh& mesh);
    /// For `PopulateMesh`: a mesh with another texture, drawn over the main one and the layers added before it. It has
    /// the default material unless one is given, and mesh effects don't see it. Good until the next call.
    Mesh& AddLayer(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material = nullptr);
    /// `PopulateMesh`, then the object's enabled mesh effects in their order.
    virtual void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { MarkAllDirty(); }
    void OnParentChanged() override { MarkVerticesDirty(); }
    void OnRectChanged() override { MarkAllDirty(); }

private:
    friend class CanvasSheet;
    friend class GraphicQueue;

    struct Layer {
        Mesh mesh;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
    };

    Routine FadeRoutine(float duration);
    void SetTint(Color tint);
    void NoteNewLook();

    std::uint64_t look_ = 0;  ///< Changes with whatever a batch holds of it. No two graphics share a value.
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    bool queued_ = false;
    Color tint_ = Color::White();
    Color tintTarget_ = Color::White();
    RunningRoutine fade_;
    Mesh mesh_;
    std::vector<Layer> layers_;
};

/// The graphics whose meshes are out of date.
class GraphicQueue {
public:
    static void Add(Graphic& graphic);
    /// One that is marked while this runs waits for the next time.
    static void RebuildAll();
};

}  // namespace Engine
