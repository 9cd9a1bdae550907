#pragma once

#include "engine/ui/canvas/graphic.h"

namespace Engine {

/// Changes the mesh of the graphic on its object each time that is rebuilt, while the effect is enabled.
class MeshEffect : public UiComponent {
public:
    /// The mesh is in the graphic's local space.
    virtual void ModifyMesh(Mesh& mesh) = 0;

    Ref<Graphic> GetGraphic() const {
        if (!graphic_) graphic_ = GetComponent<Graphic>();
        return graphic_;
    }

    /// Has the graphic rebuilt, if there is one.
    void MarkVerticesDirty() const {
        if (const Ref<Graphic> graphic = GetGraphic()) graphic->MarkVerticesDirty();
    }

protected:
    void OnEnable() override { MarkVerticesDirty(); }
    void OnDisable() override { MarkVerticesDirty(); }
    void OnFieldsChanged() override { MarkVerticesDirty(); }

private:
    mutable Ref<Graphic> graphic_;
};

}  // namespace Engine
