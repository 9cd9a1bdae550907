#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeinfo>

#include "engine/modules/value.h"
#include "engine/ui/layout/layout_element.h"

enum class LoopScrollCellLoadType {
    Dynamic,  ///< Cells are built in code, and carry a controller.
    Static,   ///< Cells are copies of a template.
};
KAVEL_ENUM(LoopScrollCellLoadType, Dynamic, Static)

/// One cell of a `RecyclingScrollView`. Its size is what its layout element prefers.
class LoopScrollCell : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Root;
    Engine::Ref<Engine::LayoutElement> Element;
    Engine::Ref<Engine::RectTransform> RectTrans;

    KAVEL_FIELDS(LoopScrollCell, Root, Element, RectTrans)

    /// For game logic.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    float Width() const { return Element->PreferredWidth(); }
    float Height() const { return Element->PreferredHeight(); }
    void SetWidth(float width) { Element->SetPreferredWidth(width); }
    void SetHeight(float height) { Element->SetPreferredHeight(height); }

    virtual LoopScrollCellLoadType LoadType() const { return LoopScrollCellLoadType::Dynamic; }
    virtual void Refresh() {}
    /// The cell goes back to its pool.
    virtual void Release() {}

    /// Throws for an object that has no rectangle.
    void Init();

private:
    int index_ = 0;
};

/// What game logic keeps with a dynamic cell. It stays with the cell in the pool.
class ILoopScrollCellController {
public:
    virtual ~ILoopScrollCellController() = default;

    /// For its owners; the view never calls it.
    virtual void Refresh(std::span<const Engine::Value> args) = 0;
    /// The cell went back to its pool.
    virtual void CellClear() = 0;
    virtual void CellDestroy() = 0;
};

class LoopScrollDynamicCell : public LoopScrollCell {
public:
    std::shared_ptr<ILoopScrollCellController> Controller;  ///< A new cell has none: the cell provider gives it one.

    static Engine::Ref<LoopScrollDynamicCell> Create(int idx);
    void Release() override;

protected:
    void OnDestroy() override;
};

class LoopScrollStaticCell : public LoopScrollCell {
public:
    static Engine::Ref<LoopScrollStaticCell> Create(Engine::Ref<Engine::SceneObject> goSource, int idx);
    LoopScrollCellLoadType LoadType() const override { return LoopScrollCellLoadType::Static; }
};

/// Fills the cell for an item.
using LoopScrollCellProvider = std::function<void(Engine::Ref<LoopScrollCell> cell, int idx)>;
/// The class of the controller that an item needs: `&typeid(HeroRow)`.
using LoopScrollCellTypeProvider = std::function<const std::type_info*(int idx)>;
