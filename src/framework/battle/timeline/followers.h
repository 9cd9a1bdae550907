#pragma once

#include <memory>
#include <string>

#include "engine/animation/skeleton/skeleton_animation.h"
#include "engine/scene/scene_object.h"

/// Keeps its object at the position of another, for as long as that exists.
class SceneObjectFollower : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;

    KAVEL_FIELDS(SceneObjectFollower, target)

private:
    void Update() override;
};

/// Keeps its object on a bone, turned a quarter further than it. The bone is looked up once, when the component starts.
class SpineBoneFollower : public Engine::Component {
public:
    enum class TargetType { Actor };

    TargetType targetType = TargetType::Actor;
    Engine::Ref<Engine::SkeletonAnimation> skelAnim;
    std::string jointBoneName;

    KAVEL_FIELDS(SpineBoneFollower, targetType, skelAnim, jointBoneName)

protected:
    std::shared_ptr<const Engine::Bone> bone;

private:
    void Start() override;
    void Update() override;
};
KAVEL_ENUM(SpineBoneFollower::TargetType, Actor)
