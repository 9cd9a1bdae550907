/*
 * Fixes the integers that stand for kinds of events, attacks, targets and effects. Code casts a
 * stored number to one of these types and then compares it or switches on it, so a number without
 * a name has to end in a default. An enumerator without a value counts on from the one before it:
 * one inserted in the middle changes what existing files mean.
 */
#pragma once

/// The numbers that skill files hold. Events keep them as plain integers, since a file may hold any value.
namespace Kavel::BattleSkill {

// The event factory chooses a class by these, and `GetAniEventEditorType` groups them by their
// tens: 12 is `Ani`, 22 is `Effect`, and 31 or 101 is `AudioSet`.
enum class EventType {
    ActorAni = 11,
    Transform = 12,
    PlayEffect = 21,
    CameraEffect = 22,
    ActorEffect = 23,
    Audio = 31,
    Dialog = 32,
    Video = 33,
    CameraAni = 41,
    CameraTargetAni = 42,
    Enable = 101,
    FollowNode = 102,
    Moment = 888,
    Other = 999,
};

enum class AtkType {
    Normal = 1,
    SmallSkill,
    BigSkill,
    SoulSkill,
    HiddenWeapon,
    CampBuff,
    Buff,
    Liberate,
    Domain,
    Fetter,
    Wraith,
};

// `ActorAniEvent::Execute` moves a hero for the whole range from `Target`, 1, to
// `MoveFirstTargetCentre`, 10. One added after the last doesn't move until that check is widened.
enum class ActorMoveTargetType {
    None,
    Target,
    Centre,
    Self,
    Back,
    TargetLine,
    LimitLine,
    MoveCampCentre,
    MoveCampForward,
    MoveFirstTarget,
    MoveFirstTargetCentre,
};

enum class EffectMoveOrbitType {
    None,
    MoveToTarget,
    OpposeTargetPos,
    OpposeLocal,
    Centre,
    MoveToTargetCampCentre,
    MoveToCampCentre,
    MoveToCentre,
    MoveAddAimToTarget,
};

enum class SkillUsefulCampType { Enemy = 1, OurCamp, All };
enum class SkillTargetChoiceType { Single = 1, Camp, ChoiceSome, Self };
enum class ActorType { Atk = 1, Hurt };
enum class EffectReversedType { ScaleX, LocalScale, UseReversedEffect, None };
enum class EventExtraType { Normal = 1, GhostShadow, Particles, Armor };
enum class CameraEffectType { BlackMask = 1, Shake, Focus, ResumeFocus };
// Names and numbers match those of `Kavel::ShakeMode`.
enum class CameraShakeMode { XYDirection = 1, AreaRandom2D, Rotate };
enum class CameraFocusType { None, Target, TargetCamp, User, UserCamp, Centre };
enum class ActorEffectType { Color = 1, Ghost };
enum class ActorGhostType { Entity = 1, PureColor };
enum class NodeType { Use = 1, Effect, UiCamera };
enum class MomentType { Hurt = 1, Damage };
enum class OtherType { Result = 1, PilotDraw };
enum class EditorType { Ani = 1, Effect, AudioSet };

// Vocabulary of the game-logic modules.
enum class CameraColorEffectType { All = 1, ExceptActor, UiDown };
enum class CameraBlurEffectType { Normal = 1, Gaussian, Average };
enum class ResultType { Normal = 1, Miss, Crit, Ignore };
enum class SupportType { None, Attack, Defend };
enum class AudioType { Bgm = 1, Sound, Voice };
enum class BgmType { Normal, Enemy };
// 4 has no name; `Role` is 6 and `Ground` 7.
enum class SortType { Bg = 1, BgEffect, BgUp, RolePet = 5, Role, Ground };

}  // namespace Kavel::BattleSkill
