/*
 * Keeps a list of the enabled renderers and turns each into a batch for the draw list. Enabling
 * and disabling edit the list, `AddAllTo` walks it, and `AddTo` rebuilds a batch only after
 * `MarkDirty`. The sorting keys, the space and the property block are passed on afresh each time,
 * so changing those needs no rebuild.
 */
#include "engine/graphics/renderer.h"

#include <vector>

#include "engine/base/console.h"
#include "engine/base/immortal.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct EnabledRenderers : std::vector<Renderer*> {};

}  // namespace

KAVEL_REGISTER(Renderer)

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    MarkDirty();
}

Material& Renderer::OwnMaterial() {
    // `ownMaterial_` remembers the copy made here. Once `SetMaterial` puts in another material the
    // two differ, and the next call copies again.
    if (!material_ || ownMaterial_.Get() != material_.get()) {
        SetMaterial((material_ ? material_ : Material::Default())->Copy());
        ownMaterial_ = material_.get();
    }
    return *material_;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block) {
    if (!properties_) properties_ = std::make_shared<PropertyBlock>();
    *properties_ = block;
}

Matrix4 Renderer::BatchToWorld() const { return GetTransform().LocalToWorld(); }

void Renderer::OnEnable() { Immortal<EnabledRenderers>().push_back(this); }
void Renderer::OnDisable() { std::erase(Immortal<EnabledRenderers>(), this); }

void Renderer::AddAllTo(DrawList& list) {
    const auto& renderers = Immortal<EnabledRenderers>();
    // By index, as a rebuild may enable or disable renderers.
    for (std::size_t i = 0; i < renderers.size(); ++i) Guarded([&] { renderers[i]->AddTo(list); });
}

void Renderer::AddTo(DrawList& list) {
    if (std::exchange(dirty_, false)) {
        batch_->Clear();
        Rebuild(*batch_);
    }
    list.AddToWorld({batch_, BatchToWorld(), sortingLayer_, sortingOrder_, properties_}, Owner().Layer());
}

}  // namespace Engine
