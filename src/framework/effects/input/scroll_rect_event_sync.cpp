/*
 * Passes the three drag events on unchanged; each handler looks for the scroll view again if there
 * is none yet, and drops the event if none is found.
 */
#include "framework/effects/input/scroll_rect_event_sync.h"

using namespace Engine;

namespace Framework::utils {

KAVEL_REGISTER(ScrollRectEventSync)

bool ScrollRectEventSync::FindScrollView() {
    const Ref<Transform> parent = GetTransform().Parent();
    // The search begins at the parent, so a scroll view on this object itself is not chosen.
    if (!parentScrollRect && parent) parentScrollRect = parent->GetComponentInParent<ScrollView>();
    return static_cast<bool>(parentScrollRect);
}

void ScrollRectEventSync::OnBeginDrag(PointerEvent& event) {
    if (FindScrollView()) parentScrollRect->OnBeginDrag(event);
}

void ScrollRectEventSync::OnDrag(PointerEvent& event) {
    if (FindScrollView()) parentScrollRect->OnDrag(event);
}

void ScrollRectEventSync::OnEndDrag(PointerEvent& event) {
    if (FindScrollView()) parentScrollRect->OnEndDrag(event);
}

}  // namespace Framework::utils
