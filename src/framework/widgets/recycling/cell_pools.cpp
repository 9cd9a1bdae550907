/*
 * Keeps released cells for reuse, sorted by the exact class of their controller. `Put` files a
 * cell under an inactive object, which hides it without touching its own active flag, and `Take`
 * hands back the latest one that still exists.
 */
#include "framework/widgets/recycling/cell_pools.h"

using namespace Engine;

Ref<RectTransform> CellPools::Root(Transform& viewport) {
    if (root_) return root_;
    root_ = SceneObject::CreateRect("Pool")->GetRectTransform();
    root_->SetPosition({-500, -500, -100000000});
    root_->SetParent(viewport);
    root_->SetLocalScale(Vector3(1));
    root_->Owner().SetActive(false);
    return root_;
}

Ref<LoopScrollCell> CellPools::Take(const std::type_info* controllerType) {
    // A null type, as for static cells, skips straight to the default pool.
    for (const std::type_info* type : {controllerType, &typeid(void)}) {
        const auto pool = type != nullptr ? pools_.find(*type) : pools_.end();
        if (pool == pools_.end()) continue;
        for (auto& cells = pool->second.cells; !cells.empty();) {
            const Ref<LoopScrollCell> cell = cells.back();
            cells.pop_back();
            if (cell) return cell;
        }
    }
    return {};
}

void CellPools::Put(LoopScrollCell& cell, Transform& viewport) {
    const auto* dynamic = dynamic_cast<LoopScrollDynamicCell*>(&cell);
    const ILoopScrollCellController* controller = dynamic != nullptr ? dynamic->Controller.get() : nullptr;
    // This is the controller's runtime class, so a derived controller is not found under its base
    // class.
    const std::type_info& type = controller != nullptr ? typeid(*controller) : typeid(void);
    Pool& pool = pools_[type];
    if (!pool.object) {
        const std::string name = controller != nullptr ? TypeName(type) : std::string(kDefaultName);
        pool.object = SceneObject::CreateRect("Pool-" + name, Root(viewport));
    }
    pool.cells.emplace_back(cell);
    cell.GetTransform().SetParent(pool.object->GetTransform());
}
