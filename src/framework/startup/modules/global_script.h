#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/bytes.h"
#include "engine/modules/module.h"

/// The loaded game-logic modules, and calls into them by name. A restart replaces them. Main thread only.
namespace Framework::GlobalScript {

using TypeList = std::vector<const Engine::ModuleType*>;

extern const Engine::Module* HotFixAssembly;
extern TypeList HotFixTypes;  ///< The exported ones.
extern const Engine::Module* PBStructAssembly;
extern TypeList PBStructTypes;  ///< All of them.

void Init(const Engine::Module* hotfixAssembly, TypeList hotFixTypes);
/// Keeps the module if it is the protocol module, "PBStruct".
void RegAssembly(const Engine::Module& assembly);

/// These find public and private methods. Whatever goes wrong in the call is logged, and gives none. They throw only
/// while there is no game-logic module.
Engine::Value CallHotFixStaticMethod(std::string_view type, std::string_view method,
                                     const Engine::Arguments& args = {});
Engine::Value CallHotFixMethod(std::string_view type, std::string_view method, const Engine::Value& instance,
                               const Engine::Arguments& args = {});

/// A file below "Assets/DynamicRes/" of the default package; none after a logged failure.
Engine::Task<std::optional<Engine::Bytes>> LoadBytes(std::string assetPath);

/// Plays a sound effect through the game logic's sound manager. Throws when the module lacks a piece of that.
void playMusic(const std::string& musicName);

}  // namespace Framework::GlobalScript
