#pragma once

#include "engine/animation/skeleton/skeleton_data.h"
#include "engine/content/packages.h"
#include "framework/battle/hook/resource_hook.h"
#include "framework/core/logs/log.h"
#include "support/near.h"
#include "support/world.h"

/// A default package with an empty hook file, and a rig of the train scheme.
class Battle : public Testing::World {
protected:
    using ResourceHook = Kavel::KavelHeroResourceHook::ResourceHook;

    Battle() {
        data.Write("rig.skeleton", R"({"bones": [{"name": "root"}], "animations": [
            {"name": "Idle", "duration": 1}, {"name": "Damage"}, {"name": "run", "duration": 1}]})");
        PublishHookFile("[]");
        Await(ResourceHook::Init());
    }
    ~Battle() override { Engine::Packages::Destroy(); }

    /// In a new package, as the old one remembers what it has loaded.
    void PublishHookFile(std::string_view json) {
        using namespace Engine;
        data.Write("Assets/DynamicRes/Data/SkillData/Hook/HookSetting.json", json);
        Packages::Destroy();
        Packages::Initialize(Framework::Log::Pack());
        const auto package = Packages::Create("main");
        Packages::SetDefault(package);
        Await(package->Initialize(SimulateParameters{Packages::SimulateBuild("main")}));
        Await(package->UpdateManifest(Await(package->RequestVersion()).version));
    }
};
