/*
 * Builds the two kinds of cell and passes the pool's and the engine's events on to a dynamic
 * cell's controller. Both `Create` functions end in `Init`, which must run before a size is read
 * or set, because it supplies `Element`.
 */
#include "framework/widgets/recycling/loop_scroll_cell.h"

#include "engine/scene/template.h"
#include "framework/core/utils/utility.h"

using namespace Engine;
using Framework::SceneObjectExtension::GetOrAddComponent;

KAVEL_REGISTER(LoopScrollCell)
KAVEL_REGISTER(LoopScrollDynamicCell)
KAVEL_REGISTER(LoopScrollStaticCell)

void LoopScrollCell::Init() {
    Root = Owner();
    RectTrans = Root->GetRectTransform();
    RectTrans->SetAnchorMin({0, 0});
    RectTrans->SetAnchorMax({1, 1});
    RectTrans->SetOffsets({0, 0}, {0, 0});
    Element = GetOrAddComponent<LayoutElement>(Root);
}

Ref<LoopScrollDynamicCell> LoopScrollDynamicCell::Create(int idx) {
    const auto cell = SceneObject::CreateRect(Format("Cell{0}", idx))->AddComponent<LoopScrollDynamicCell>();
    cell->Init();
    return cell;
}

void LoopScrollDynamicCell::Release() {
    // The local copy keeps the controller alive even if `CellClear` resets `Controller`.
    if (const auto controller = Controller) controller->CellClear();
}

void LoopScrollDynamicCell::OnDestroy() {
    if (const auto controller = Controller) controller->CellDestroy();
}

Ref<LoopScrollStaticCell> LoopScrollStaticCell::Create(Ref<SceneObject> goSource, int idx) {
    const Ref<SceneObject> copy = Instantiate(goSource);
    copy->SetName(Format("{0}{1}", copy->Name(), idx));
    // A template that already carries the component keeps it, with its settings.
    const auto cell = GetOrAddComponent<LoopScrollStaticCell>(copy);
    cell->Init();
    return cell;
}
