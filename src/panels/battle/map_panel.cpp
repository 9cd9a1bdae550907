/*
 * Switches the background of a battle panel. A map button stores its id in mapId and calls
 * CheckRefresh, which sets up the far layers again only if that map is not the one shown. Derived
 * panels can override CheckRefresh to react to more settings.
 */
#include "panels/battle/map_panel.h"

#include <algorithm>

#include "engine/ui/gui/gui.h"
#include "panels/big_buttons.h"
#include "panels/tuning/maps.h"

using namespace Engine;
using namespace BattleAdjust;

namespace Panels {

void MapPanel::CheckRefresh() {
    if (!IsMapShown()) ShowMap(false);
}

void MapPanel::ShowMap(bool isNativeSize) {
    for (int level = 1; level <= kFarLevelCount; ++level) {
        Image& layer = Layer(level);
        Tools::SetImage(layer, Tools::GetMapPath(mapId, level), !isNativeSize, isNativeSize, sprites_,
                        Tools::GetMapEndMark(mapId, level));
        const Ref<RectTransform> rect = layer.Owner().GetRectTransform();
        rect->SetAnchoredPosition(Tools::GetMapBgPos(mapId, level));
        rect->SetSizeDelta(Tools::GetMapBgSize(mapId, level));
    }
    // Recorded last, so if a layer throws, the map still counts as not shown.
    shownMapId_ = mapId;
}

Image& MapPanel::Layer(int farLevel) const {
    const std::size_t index = 3 + farLevel;
    if (index >= images.size()) throw IndexError(Format("'{0}' needs an entry {1} in its images", Name(), index));
    return *images[index];
}

void MapPanel::DrawChangeScene(int sceneId) {
    if (!BigButtons::Draw(ToText(sceneId), sceneId == mapId ? shownMapTint_ : Color::White())) return;
    mapId = sceneId;
    CheckRefresh();
}

void MapPanel::DrawMapButtons(int lastMapId) {
    for (int first = kFirstMapId; first <= lastMapId; first += kMapsPerRow) {
        const Gui::Row row;
        // The last row may be shorter: seven maps give a row of five and one of two.
        for (int id = first; id <= std::min(first + kMapsPerRow - 1, lastMapId); ++id) DrawChangeScene(id);
    }
}

}  // namespace Panels
