#pragma once

#include <memory>
#include <string>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace Engine {

/// The base of the components that draw in the world, outside a canvas's batch. While it is enabled, the cameras that
/// see its object's layer show it. A class that overrides one of its callbacks calls this one's too.
class Renderer : public Component {
public:
    KAVEL_FIELDS(Renderer, material_, sortingLayer_, sortingOrder_)

    const std::string& SortingLayerName() const { return sortingLayer_.Name(); }
    void SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayer(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Shared with all that were given it. None: the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The material, replaced on the first call by a copy, so that a change shows on this renderer alone.
    Material& OwnMaterial();

    /// Values that go before the material's own, for this renderer alone.
    PropertyBlock GetPropertyBlock() const { return properties_ ? *properties_ : PropertyBlock(); }
    void SetPropertyBlock(const PropertyBlock& block);

    /// For the draw list.
    static void AddAllTo(DrawList& list);

protected:
    /// Fills the emptied batch. Called in the drawing step, the first time and after each `MarkDirty`.
    virtual void Rebuild(Batch& batch) = 0;
    /// The space that `Rebuild` works in: by default the transform's own.
    virtual Matrix4 BatchToWorld() const;
    void MarkDirty() { dirty_ = true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { MarkDirty(); }

private:
    void AddTo(DrawList& list);

    std::shared_ptr<Material> material_;
    SortingLayer sortingLayer_;
    int sortingOrder_ = 0;
    std::shared_ptr<PropertyBlock> properties_;
    std::shared_ptr<Batch> batch_ = std::make_shared<Batch>();
    Ref<Material> ownMaterial_;
    bool dirty_ = true;
};

}  // namespace Engine
