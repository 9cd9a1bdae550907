/*
 * Holds the strings by which animations and nodes are looked up. `FillNames` in the resource hook
 * pairs the unprefixed animation names, as keys, with their counterparts in the Train and Pellar
 * schemes, and uses the New names as the targets for nodes. Case matters: "idle" and "Idle" are
 * different names.
 */
#pragma once

/// The names of animations and nodes: the standard ones, and those of the two other rig schemes.
namespace Kavel::KavelHeroResourceHook::Define {

inline constexpr char IdleAniName[] = "idle";
// `FillNames` gives this name and "skill_0" no counterpart, so a hook lookup returns them
// unchanged.
inline constexpr char LiberateAniName[] = "sin";
inline constexpr char AtkAniName[] = "skill_0";
inline constexpr char HitAniName[] = "hit";
inline constexpr char WinAniName[] = "win";
inline constexpr char IdleAniName2[] = "idle2";
inline constexpr char WalkAniNAme[] = "Walk";
inline constexpr char RunAniNAme[] = "Run";
inline constexpr char BattleIdleAniNAme[] = "Idle_Battle";

inline constexpr char NewRootNodeName[] = "Root";
inline constexpr char NewCenterNodeName[] = "Center";
inline constexpr char NewEf1NodeName[] = "OverHead";

inline constexpr char TrainIdleAniName[] = "Idle";
inline constexpr char TrainHitAniName[] = "Damage";
inline constexpr char TrainWalkAniName[] = "Walk";
inline constexpr char TrainWinAniName[] = "Victory";
inline constexpr char TrainRunAniName[] = "Run";
inline constexpr char TrainBattleIdleAniName[] = "Idle_Battle";

inline constexpr char PellarIdleAniName[] = "idle";
inline constexpr char PellarHitAniName[] = "hit";
// Walking and running share one animation in this scheme.
inline constexpr char PellarWalkAniName[] = "run";
inline constexpr char PellarWinAniName[] = "victory";
inline constexpr char PellarRunAniName[] = "run";
inline constexpr char PellarBattleIdleAniName[] = "idle";

}  // namespace Kavel::KavelHeroResourceHook::Define
