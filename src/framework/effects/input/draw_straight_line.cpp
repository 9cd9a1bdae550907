/*
 * Follows the pointer each frame and draws a chain of lines through the targets it meets. Update
 * passes the position to Connect, which starts a new line at a newly reached target, and then to
 * Stretch, which pulls the newest line towards the pointer. `line` is that newest one, while
 * `lineList` keeps them all for removal at the end of the stroke.
 */
#include "framework/effects/input/draw_straight_line.h"

#include <algorithm>

#include "engine/scene/search.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "framework/effects/input/primary_pointer.h"

using namespace Engine;

namespace {
constexpr float kReach = 50;
}

KAVEL_REGISTER(DrawStraightLine)

void DrawStraightLine::SetTargetList(Targets targets) {
    _TargetList = std::move(targets);
    // Holds indices into the old list, which mean nothing for the new one.
    HadCreate.clear();
}

void DrawStraightLine::RemoveAllLine() {
    for (const Ref<Image>& each : std::exchange(lineList, {})) {
        if (each) Destroy(each->Owner());
    }
}

void DrawStraightLine::Start() {
    if (const Ref<SceneObject> tagged = FindObjectWithTag("UICamera")) uiCamera = tagged->GetComponent<Camera>();
}

void DrawStraightLine::Update() {
    if (!ParentRect) return;
    const auto pointer = Framework::PrimaryPointer::Now();
    if (pointer.ended) {
        line = nullptr;
        // A press that reached no target ends without an event.
        if (!std::exchange(IsStart, false)) return;
        OnMouseUpEvent.Raise();
        RemoveAllLine();
    } else if (pointer.began || (pointer.held && IsStart)) {
        Connect(pointer.position);
        Stretch(pointer.position - startPoint);
    }
}

int DrawStraightLine::TargetUnder(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocalPoint(GetTransform(), screenPoint, uiCamera);
    for (int i = 0; point && i < std::ssize(_TargetList); ++i) {
        if (!_TargetList[i]) continue;
        const Vector2 off = *point - Vector2(_TargetList[i]->LocalPosition());
        // The lower edge is left out and the upper one counts, so targets stacked 100 apart do not
        // both claim the border between them.
        if (std::abs(off.x) <= kReach && off.y > -kReach && off.y <= kReach) return i;
    }
    return -1;
}

void DrawStraightLine::Connect(Vector2 screenPoint) {
    const int index = TargetUnder(screenPoint);
    // The insertion is also the test for a repeat. The set outlives the stroke, so a connected
    // target stays used up in the next one.
    if (index < 0 || !HadCreate.insert(index).second) return;
    const Vector3 target = _TargetList[index]->LocalPosition();
    // Fixes the end of the previous line on this target. It has to happen before `line` is
    // replaced.
    if (line) Stretch(target - line->GetTransform().LocalPosition());
    IsStart = true;
    startPoint = screenPoint;
    line = lineList.emplace_back(MakeLine(target));
    OnTargetLink.Raise(index);
}

Ref<Image> DrawStraightLine::MakeLine(const Vector3& from) const {
    const Ref<SceneObject> object = SceneObject::CreateRect("Line", ParentRect);
    object->SetLayer(ParentRect->Owner().Layer());
    RectTransform& rect = *object->GetRectTransform();
    // The pivot is the middle of the left edge, so the line turns and grows from its starting
    // target.
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, lineWidth});
    rect.SetLocalPosition(from);
    const Ref<Image> image = object->AddComponent<Image>();
    image->SetSprite(lineImageSprite);
    return image;
}

void DrawStraightLine::Stretch(Vector2 span) const {
    if (!line) return;
    RectTransform& rect = line->GetRectTransform();
    rect.SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * kRadiansToDegrees});
    // A span of (0, 30) gives 90 degrees and length 30. Just after Connect the span is zero, and
    // the length is held at 1.
    rect.SetSizeDelta({std::max(Length(span), 1.f), lineWidth});
}
