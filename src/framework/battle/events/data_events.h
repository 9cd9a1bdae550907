/*
 * Holds the settings of battle events as plain members, without code to play them. Each class
 * names its members in `KAVEL_FIELDS`, the list by which the functions of `keys.h` read, write,
 * copy and compare, so a member left out of it is skipped by all four. A member's initialiser
 * serves new objects and missing keys alike, unless `SetFileDefaults()` gives the file another
 * value. Enumerations are kept as plain ints, so a value without an enumerator can be held too.
 */
#pragma once

#include "framework/battle/events/base_event.h"

// The events that only carry data: the game-logic modules play them.
namespace Kavel::BattleSkill {

/// Sets the position, rotation or scale of a node.
class TransformEvent : public KeyedEvent<TransformEvent> {
public:
    int nodeType = 1;  ///< A `NodeType`: whose node it is.
    std::string nodeName;
    bool isLocal = false;
    bool isChangePos = false, isChangeRotate = false, isChangeScale = false;
    float posX = 0, posY = 0, posZ = 0;
    float rotateX = 0, rotateY = 0, rotateZ = 0;
    // A new event starts with x and y at 0, but a file without these keys reads as 1.
    float scaleX = 0, scaleY = 0, scaleZ = 1;

    KAVEL_FIELDS(TransformEvent, nodeType, nodeName, isLocal, isChangePos, isChangeRotate, isChangeScale, posX, posY,
                 posZ, rotateX, rotateY, rotateZ, scaleX, scaleY, scaleZ)

    std::string GetMark() const override;
    // `Keys::FileDefaults` runs this on one shared object that supplies the values of missing
    // keys. `scaleZ` is 1 already, so a file with no scale reads as (1, 1, 1).
    void SetFileDefaults() { scaleX = scaleY = 1; }
};

/// Tints an actor, or gives it a trail of ghosts.
class ActorEffectEvent : public KeyedEvent<ActorEffectEvent> {
public:
    // Any value but `Ghost` gets the label of a tint.
    int eType = 1;  ///< An `ActorEffectType`.
    float duration = 1;
    int actorType = 1;  ///< An `ActorType`.
    float color_cIn = 0, color_cOut = 0;
    float color_r = 1, color_g = 1, color_b = 1, color_a = 1;
    int actorGhost_Type = 1;  ///< An `ActorGhostType`.
    float ghost_duration = 0.2f, ghost_interval = 0.1f;
    bool ignoreOffset = true;
    float pureColor_intension = 1;
    float ghost_color_r = 1, ghost_color_g = 1, ghost_color_b = 1, ghost_color_a = 1;

    KAVEL_FIELDS(ActorEffectEvent, eType, duration, actorType, color_cIn, color_cOut, color_r, color_g, color_b,
                 color_a, actorGhost_Type, ghost_duration, ghost_interval, ignoreOffset, pureColor_intension,
                 ghost_color_r, ghost_color_g, ghost_color_b, ghost_color_a)

    std::string GetMark() const override;
};

class DialogEvent : public KeyedEvent<DialogEvent> {
public:
    int arg = 1;
    std::string voicePath;

    KAVEL_FIELDS(DialogEvent, arg, voicePath)

    std::string GetMark() const override;
};

class VideoEvent : public KeyedEvent<VideoEvent> {
public:
    std::string videoName;

    KAVEL_FIELDS(VideoEvent, videoName)

    std::string GetMark() const override;
};

class CameraAniEvent : public KeyedEvent<CameraAniEvent> {
public:
    // The member's name is also its key in the file, so renaming it would leave stored values
    // unread.
    bool isSuppyCamera = false;
    std::string clipName;

    KAVEL_FIELDS(CameraAniEvent, isSuppyCamera, clipName)

    std::string GetMark() const override { return clipName; }
};

// Has the same fields as `CameraAniEvent` but a list of its own, so a field that both need must be
// added twice.
class CameraTargetAniEvent : public KeyedEvent<CameraTargetAniEvent> {
public:
    bool isSuppyCamera = false;
    std::string clipName;

    KAVEL_FIELDS(CameraTargetAniEvent, isSuppyCamera, clipName)

    std::string GetMark() const override { return clipName; }
};

/// Shows or hides a node.
class EnableEvent : public KeyedEvent<EnableEvent> {
public:
    // A file without this key reads as false, which hides the node.
    bool enable = false;
    bool ignoreNode = false;
    int nodeType = 1;  ///< A `NodeType`.
    std::string nodeName;
    bool isMulTarget = false;

    KAVEL_FIELDS(EnableEvent, enable, ignoreNode, nodeType, nodeName, isMulTarget)

    std::string GetMark() const override;
    // Of the events here that have a `nodeName`, only this one also returns it as its name.
    std::string Name() const override { return nodeName; }
};

class FollowNodeEvent : public KeyedEvent<FollowNodeEvent> {
public:
    int nodeType = 1;  ///< A `NodeType`.
    std::string nodeName;
    float posX = 0, posY = 0, posZ = 0;
    float rotateX = 0, rotateY = 0, rotateZ = 0;

    KAVEL_FIELDS(FollowNodeEvent, nodeType, nodeName, posX, posY, posZ, rotateX, rotateY, rotateZ)

    std::string GetMark() const override;
};

/// The moment at which a blow lands, or its damage is counted.
class MomentEvent : public KeyedEvent<MomentEvent> {
public:
    int mType = 1;  ///< A `MomentType`.
    // Text, unlike the int of the same name in `DialogEvent`, so the two go through different
    // codecs.
    std::string arg;
    // Chooses between the two labels of a `Hurt` moment; other moments ignore it there.
    bool choice = false;

    KAVEL_FIELDS(MomentEvent, mType, arg, choice)

    std::string GetMark() const override;
    // A new event starts at 1 while a file without the key reads as 2, so changing the initialiser
    // alone does not change how such files load.
    void SetFileDefaults() { mType = 2; }
};

class OtherEvent : public KeyedEvent<OtherEvent> {
public:
    int oType = 1;  ///< An `OtherType`.
    std::string arg;

    KAVEL_FIELDS(OtherEvent, oType, arg)

    std::string GetMark() const override;
};

}  // namespace Kavel::BattleSkill
