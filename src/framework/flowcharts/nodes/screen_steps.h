/*
 * Holds the settings of the flowchart steps that act on screens. No class here overrides
 * `Execute`, so a step runs as `Node` does: it enters `EXECUTE`, calls its adapter and stays in
 * that state until the adapter calls `SetFinish`, which queues the successors. A step without an
 * adapter therefore does not finish by itself. The choice of base matters: one `InGameNode` in a
 * graph makes `Graph::CanRunInEditorMode` false, while the steps that derive from `Node` directly
 * leave it true.
 */
#pragma once

#include "engine/animation/curve.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "framework/flowcharts/runtime/node.h"

// The steps that act on screens. Each is only its settings: an adapter gives them their meaning.
namespace Flowcharts {

/// Shows or hides a UI element.
class Active : public InGameNode {
public:
    std::string uiType;
    std::string uiGroup;
    std::string shakeTarget;
    bool isContainer = false;
    bool isUIRoot = false;
    bool isActive = true;
    bool isTop = false;
    std::string param;

    KAVEL_FIELDS(Active, uiType, uiGroup, shakeTarget, isContainer, isUIRoot, isActive, isTop, param)
};

/// A black screen.
class BlackMask : public InGameNode {
public:
    float showTime = 0.5F;
    float delay = 0;
    float hideTime = 0.5F;
    // The node itself does not read this. The successors are queued when the adapter calls
    // `SetFinish`, so waiting means that the adapter delays that call.
    bool waitClose = true;
    std::string param;

    KAVEL_FIELDS(BlackMask, showTime, delay, hideTime, waitClose, param)
};

// Derives from `Node`, so unlike `OpenUI` it does not keep a graph out of editor mode.
class CloseUI : public Node {
public:
    std::string uiType;
    bool closeAll = false;
    // Preset, where steps such as `CreateImage` and `MoveUI` start with an empty group.
    std::string uiGroup = "UI";
    std::string param;

    KAVEL_FIELDS(CloseUI, uiType, closeAll, uiGroup, param)
};

class CreateImage : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string attachTarget;
    // Shared ownership: the sprite lives at least as long as the step refers to it. Null until one
    // is set.
    std::shared_ptr<Engine::Sprite> image;
    bool isNativeSize = false;
    std::string name;
    std::string param;

    KAVEL_FIELDS(CreateImage, uiType, uiGroup, attachTarget, image, isNativeSize, name, param)
};

class CreateContentObject : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string attachTarget;
    // Kept alive by the step, like the sprite of `CreateImage`, and null until it is set.
    std::shared_ptr<Engine::Template> contentObject;
    std::string param;

    KAVEL_FIELDS(CreateContentObject, uiType, uiGroup, attachTarget, contentObject, param)
};

/// A skeleton animation under a UI target.
class CreateSpine : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string attachTarget;
    std::string spineAction;
    bool loop = false;
    std::string spinePath;
    // Not 0 as in `BlackMask`: a step left at its defaults carries a delay of 3.
    float delay = 3;
    std::string param;

    KAVEL_FIELDS(CreateSpine, uiType, uiGroup, attachTarget, spineAction, loop, spinePath, delay, param)
};

class MoveUI : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    float animationTime = 0.5F;
    // Held by value, so each step has its own curve.
    Engine::Curve animationCurve;
    bool isRelativeScale = true;
    float scale = 1;
    Engine::Vector2 focusPosition{0.5F, 0.5F};
    std::string param;

    KAVEL_FIELDS(MoveUI, uiType, uiGroup, animationTime, animationCurve, isRelativeScale, scale, focusPosition, param)
};

class OpenUI : public InGameNode {
public:
    std::string uiTypeName;
    std::string param;
    // False by default, the opposite of `BlackMask`.
    bool waitClose = false;

    KAVEL_FIELDS(OpenUI, uiTypeName, param, waitClose)
};

class PlayAnimation : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string animationTarget;
    bool isAdded = true;
    std::string animationPath;
    std::string param;

    KAVEL_FIELDS(PlayAnimation, uiType, uiGroup, animationTarget, isAdded, animationPath, param)
};

class PreloadImage : public Node {
public:
    std::string filePath;
    std::string param;

    KAVEL_FIELDS(PreloadImage, filePath, param)
};

class RoamMainCity : public Node {
public:
    std::string uiType;
    std::string uiGroup;
    std::string guideClickTarget;
    // The member bears the name of its type, so the type has to stay qualified.
    Engine::Curve Curve;
    float beginX = 0;
    // With the defaults the way from 0 to 1600 in a time of 3.5 comes to about 457 per unit of
    // time on average.
    float endX = 1600;
    float time = 3.5F;
    std::string param;

    KAVEL_FIELDS(RoamMainCity, uiType, uiGroup, guideClickTarget, Curve, beginX, endX, time, param)
};

class Shake : public InGameNode {
public:
    bool isRoot = false;
    std::string uiType;
    std::string uiGroup;
    std::string shakeTarget;
    // Without a value set here, the adapter is given a shake of no length.
    float duration = 0;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    // Like `waitClose`, this is for the adapter, which decides when `SetFinish` is called.
    bool waitEnd = false;
    std::string param;

    KAVEL_FIELDS(Shake, isRoot, uiType, uiGroup, shakeTarget, duration, strength, vibrato, randomness, snapping,
                 fadeOut, waitEnd, param)
};

class SwallowTouch : public Node {
public:
    // The three names are preset to one target, so a new step needs only its flag.
    std::string uiType = "Guide.GuideSwallow";
    std::string uiGroup = "Tip";
    std::string shakeTarget = "GuideSwallow";
    bool isSwallowTouch = false;

    KAVEL_FIELDS(SwallowTouch, uiType, uiGroup, shakeTarget, isSwallowTouch)
};

}  // namespace Flowcharts
