/*
 * Gathers package names, file names and content paths as compile-time constants, so that modules
 * which look for the same content spell it alike. The constants are `inline`, so the whole program
 * shares one copy of each. Longer paths are written out in full instead of being joined from the
 * shorter ones, so a renamed folder has to be changed in each constant that contains it.
 */
#pragma once

/// The fixed names and content locations that the core and the game-logic modules share.
namespace Config::GlobalConfig {

inline constexpr char MainPackageName[] = "main";
inline constexpr char InnerPackageName[] = "inner";
inline constexpr char AssemblyPackageName[] = "assembly";
inline constexpr char DBPackageName[] = "db";
// Includes the dot, so it is appended straight to a name.
inline constexpr char ContentObjectExtName[] = ".prefab";
inline constexpr char ServerCfgFile[] = "cfg.txt";
inline constexpr char LanguageCfgFile[] = "Config/language.txt";
inline constexpr char HotfixName[] = "Hotfix";
inline constexpr char PbStructName[] = "PBStruct";
inline constexpr char ConfigDbName[] = "Database";
inline constexpr char EntryAssetBundle[] = "cf042845112f4d48bf4a54dfa10bf385.bundle";
/// The content version that the application was built with.
inline constexpr int BuildTimePackVersion = 27;

// PathHelper puts this in front of relative paths, and also tests for it to tell whether a path is
// already an asset path.
inline constexpr char AssetRootPath[] = "Assets";
inline constexpr char DynamicResPathName[] = "DynamicRes";
inline constexpr char DataAssetPathName[] = "ScriptableObjects";
inline constexpr char ContentObjectsPathName[] = "Prefabs";
inline constexpr char TexturesPathName[] = "Textures";
// Equals `AssetRootPath`, a slash and `DynamicResPathName`. PathHelper::GetDynamicResPath joins
// its argument to this, so that argument leaves the prefix out.
inline constexpr char DynamicResPrePath[] = "Assets/DynamicRes";
inline constexpr char DynamicDataAssetPath[] = "Assets/DynamicRes/ScriptableObjects";
// Ends in `HotfixDllName` plus ".bytes", so the two change together.
inline constexpr char HotfixDllPath[] = "ReleaseAssembly/Hotfix_dll.bytes";
inline constexpr char HotfixDllName[] = "Hotfix_dll";
inline constexpr char PbStructDllName[] = "PBStruct_dll";
inline constexpr char ConfigDbDllName[] = "Database_dll";
inline constexpr char ConfigTablePath[] = "Assets/DynamicRes/Tables";
// The Spine paths from here to `SpineContentObjectPathBattleAnimatorUI` begin at "Prefabs",
// without the "Assets/DynamicRes" that `UIResPath` and others carry.
inline constexpr char SpineContentObjectPath[] = "Prefabs/Spine";
inline constexpr char SpineContentObjectPathUI[] = "Prefabs/Spine/UI";
inline constexpr char SpineContentObjectPathEffectUI[] = "Prefabs/Spine/EffectUI";
inline constexpr char SpineContentObjectPathBattle[] = "Prefabs/Spine/Battle";
inline constexpr char SpineContentObjectPathBattleUI[] = "Prefabs/Spine/BattleUI";
inline constexpr char SpineContentObjectPathBattleAnimatorUI[] = "Prefabs/Spine/Animator";
inline constexpr char UIResPathName[] = "UI";
inline constexpr char UIAtlasResPathName[] = "UIAtlas";
inline constexpr char UIResPath[] = "Assets/DynamicRes/UI";
inline constexpr char UIAtlasResPath[] = "Assets/DynamicRes/UIAtlas";
inline constexpr char UIContentObjectPath[] = "Prefabs/UI";
inline constexpr char UIAtlasSettingPath[] = "Assets/DynamicRes/ScriptableObjects/Misc/AtlasSetting.asset";
// Relative like the Spine paths: "UI/HeroHead" lies under `UIResPath` once "Assets/DynamicRes" is
// put before it.
inline constexpr char PlayerHeadPath[] = "UI/HeroHead";
inline constexpr char PlayerHeadBorderPath[] = "UI/Headborder";
inline constexpr char InnerResPath[] = "Assets/DynamicRes/Inner";
inline constexpr char InnerUIContentObjectsPath[] = "Assets/DynamicRes/Inner/Prefabs/UI";
inline constexpr char InnerSplashContentObjectsPath[] = "Assets/DynamicRes/Inner/Prefabs/Splashes";
inline constexpr char InnerSineContentObjectsPath[] = "Assets/DynamicRes/Inner/Prefabs/Spine";
// This and the next two are complete paths, with root and extension, so nothing is to be joined to
// them.
inline constexpr char MessageContentObjectName[] = "Assets/DynamicRes/Inner/Prefabs/UI/Message.prefab";
inline constexpr char LoadingContentObjectName[] = "Assets/DynamicRes/Inner/Prefabs/UI/GameEntryLoading.prefab";
inline constexpr char NetWaitContentObjectName[] = "Assets/DynamicRes/Inner/Prefabs/UI/NetWait.prefab";
inline constexpr char UI18NPath[] = "Assets/i18nRes~";

}  // namespace Config::GlobalConfig
