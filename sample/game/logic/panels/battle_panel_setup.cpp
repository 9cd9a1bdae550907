#include "panels/battle/test_bloom.h"
#include "panels/battle/test_camera_focus.h"
#include "panels/battle/test_camera_shake.h"
#include "panels/battle/tip_panel.h"
#include "panels/tuning/maps.h"

using namespace Engine;
using namespace BattleAdjust;

namespace Sample {

/// What the battle panels show. The sample has a few painted maps, which stand in for all map ids in turn.
class BattleArt : public Asset {
public:
    std::vector<std::vector<std::shared_ptr<Sprite>>> maps;  ///< Each has its layers by far level.
    std::shared_ptr<Material> mapGlow;
    SpriteCache markers;
    std::shared_ptr<Template> hero;

    KAVEL_FIELDS(BattleArt, maps, mapGlow, markers, hero)

    void OnLoaded(ReadContext& context) override {
        if (maps.empty()) context.Fail("There must be a map");
        for (const auto& layers : maps) {
            if (layers.size() != kFarLevelCount) context.Fail("A map must have four layers");
        }
    }
};

/// Fills the caches of the map panel on its object, before that starts.
class BattleArtLoader : public Component {
public:
    std::shared_ptr<BattleArt> art;

    KAVEL_FIELDS(BattleArtLoader, art)

private:
    void OnCreate() override {
        SpriteCache& sprites = GetComponent<Panels::MapPanel>()->Sprites();
        const Ref<TestBloom> bloom = GetComponent<TestBloom>();
        sprites = art->markers;
        for (int id = kFirstMapId; id <= kLastMapId; ++id) {
            const auto& layers = art->maps[(id - kFirstMapId) % art->maps.size()];
            for (int level = 1; level <= kFarLevelCount; ++level) {
                const std::string path = Tools::GetMapPath(id, level);
                sprites[Tools::GetSpriteAssetPath(true, path, Tools::GetMapEndMark(id, level))] = layers[level - 1];
                if (bloom) bloom->Mats()[Tools::GetMapMatPath(id, level)] = art->mapGlow;
            }
        }
        if (const auto panel = GetComponent<Panels::CameraPanel>()) {
            for (const auto& dummy : panel->jackstrawInfos) panel->HeroAssets()[dummy.heroModelId] = art->hero;
        }
    }
};

/// Plays the panel on its object once, shortly after the scene opens.
class PlayOnOpen : public Component {
    void Start() override {
        Invoke("Play", [this] { Play(); }, 0.3);
    }

    void Play() {
        if (const auto focus = GetComponent<TestCameraFocus>()) focus->Play(true);
        if (const auto shake = GetComponent<TestCameraShake>()) shake->Play();
        if (const auto tips = GetComponent<Panels::TipPanel>()) tips->Play();
    }
};

KAVEL_REGISTER(BattleArt)
KAVEL_REGISTER(BattleArtLoader)
KAVEL_REGISTER(PlayOnOpen)

}  // namespace Sample
