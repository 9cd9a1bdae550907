#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/base/event.h"
#include "engine/graphics/camera.h"
#include "engine/ui/visuals/image.h"

/// Connects the targets that one stroke passes over with lines, and removes the lines when it ends. The targets and
/// `ParentRect` share the space of this object's rectangle, as the camera tagged "UICamera" sees it. Main thread only.
class DrawStraightLine : public Engine::Component {
public:
    using Targets = std::vector<Engine::Ref<Engine::RectTransform>>;

    std::shared_ptr<Engine::Sprite> lineImageSprite;
    float lineWidth = 10;
    Engine::Event<> OnMouseUpEvent;                 ///< A stroke that had reached a target has ended.
    Engine::Event<int> OnTargetLink;                ///< With the index of a target that is newly connected.
    Engine::Ref<Engine::RectTransform> ParentRect;  ///< Holds the lines. Without it nothing happens.

    KAVEL_FIELDS(DrawStraightLine, lineImageSprite, lineWidth, _TargetList, ParentRect)

    const Targets& TargetList() const { return _TargetList; }
    /// A target can be connected once, until the list is set again.
    void SetTargetList(Targets targets);
    void RemoveAllLine();

private:
    void Start() override;
    void Update() override;

    /// -1 for none.
    int TargetUnder(Engine::Vector2 screenPoint) const;
    void Connect(Engine::Vector2 screenPoint);
    Engine::Ref<Engine::Image> MakeLine(const Engine::Vector3& from) const;
    void Stretch(Engine::Vector2 span) const;

    Targets _TargetList;
    Engine::Vector2 startPoint{0};
    bool IsStart = false;
    Engine::Ref<Engine::Image> line;
    std::vector<Engine::Ref<Engine::Image>> lineList;
    std::set<int> HadCreate;
    Engine::Ref<Engine::Camera> uiCamera;
};
