#pragma once

#include <vector>

#include "panels/tuning/caches.h"

namespace Panels {

/// A panel that shows the background of a battle map, with a button for each map on offer.
class MapPanel : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> images;  ///< Entries 4 to 7 are the layers of far levels 1 to 4.
    int mapId;

    KAVEL_FIELDS(MapPanel, images, mapId)

    /// For the scene to fill before the panel starts.
    BattleAdjust::SpriteCache& Sprites() { return sprites_; }

    /// Brings the scene in line with the settings, if they have changed.
    virtual void CheckRefresh();
    /// The button of one map.
    void DrawChangeScene(int sceneId);

protected:
    /// The map that the scenes are saved with, and that needs no refresh at the start.
    static constexpr int kSavedMapId = 10003;
    static constexpr int kMapsPerRow = 5;

    MapPanel(int defaultMapId, Engine::Color shownMapTint) : mapId(defaultMapId), shownMapTint_(shownMapTint) {}

    bool IsMapShown() const { return mapId == shownMapId_; }
    void ShowMap(bool isNativeSize);
    /// Throws `IndexError` when `images` is too short.
    Engine::Image& Layer(int farLevel) const;
    /// Rows of buttons, from the first map on.
    void DrawMapButtons(int lastMapId);

private:
    BattleAdjust::SpriteCache sprites_;
    int shownMapId_ = kSavedMapId;
    Engine::Color shownMapTint_;
};

}  // namespace Panels
