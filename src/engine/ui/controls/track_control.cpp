/*
 * Turns pointer positions into places on a track and anchors parts at such places, so that a
 * subclass deals only in fractions counted along the direction. PlaceOf reads and Cover writes,
 * both through Orient, and enabling or a change of fields shows the value anew.
 */
#include "engine/ui/controls/track_control.h"

#include <algorithm>

#include "engine/ui/canvas/rect_mapping.h"

namespace Engine {

float TrackControl::Orient(float fraction) const {
    const bool reversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    return reversed ? 1 - fraction : fraction;
}

// The result is not clamped: a pointer beyond an end gives a place below 0 or above 1, which the
// caller has to limit.
std::optional<float> TrackControl::PlaceOf(const PointerEvent& event, Ref<RectTransform> part) const {
    const Ref<RectTransform> track = part ? part->Parent().As<RectTransform>() : nullptr;
    if (!track || track->Size()[Lane()] <= 0) return std::nullopt;
    const std::optional<Vector2> point = ScreenToLocalPoint(*track, event.position, event.pressCamera);
    if (!point) return std::nullopt;
    return Orient((*point - track->GetRect().Min())[Lane()] / track->Size()[Lane()]);
}

bool TrackControl::IsOnHandle(const PointerEvent& event) const {
    const auto point = handle ? ScreenToLocalPoint(*handle, event.position, event.pressCamera) : std::nullopt;
    return point && handle->GetRect().Contains(*point);
}

void TrackControl::Cover(Ref<RectTransform> part, float from, float to) const {
    if (!part) return;
    Vector2 min(0), max(1);
    // A reversed direction swaps the ends, so they are sorted: from right to left, 0 to 0.3
    // becomes the anchors 0.7 to 1.
    min[Lane()] = std::min(Orient(from), Orient(to));
    max[Lane()] = std::max(Orient(from), Orient(to));
    part->SetAnchorMin(min);
    part->SetAnchorMax(max);
}

void TrackControl::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void TrackControl::OnFieldsChanged() {
    Control::OnFieldsChanged();
    ShowValue();
}

}  // namespace Engine
