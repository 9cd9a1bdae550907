#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace Framework::utils {

/// Hands its object's drags on to the scroll view around it, for an object that takes drags itself. Main thread only.
class ScrollRectEventSync : public Engine::Component,
                            public Engine::BeginDragHandler,
                            public Engine::DragHandler,
                            public Engine::EndDragHandler {
public:
    Engine::Ref<Engine::ScrollView> parentScrollRect;  ///< Left empty, it becomes the nearest one above.

    KAVEL_FIELDS(ScrollRectEventSync, parentScrollRect)

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Start() override { FindScrollView(); }
    bool FindScrollView();
};

}  // namespace Framework::utils
