/*
 * Gives the asset paths and the layout of a battle map's background layers. Paths are built from
 * the id and level as given, while position and size come from one table, where `LayoutOf` picks
 * the row and the far level picks the entry. Bad input is no error there: an unknown id falls back
 * to the first row, and a level outside 1 to 4 to fixed values.
 */
#include "panels/tuning/maps.h"

#include <algorithm>
#include <array>

#include "engine/base/format.h"

using namespace Engine;

namespace BattleAdjust::Tools {
namespace {

constexpr float kFullWidth = 1440;
constexpr Vector2 kSizeOfUnknownLevel{kFullWidth, 644};

struct MapLayout {
    using PerLevel = std::array<float, kFarLevelCount>;

    int id;
    PerLevel y;
    PerLevel height;
    // Rows that stop after the heights keep these defaults, x 0 and the full width. Only 10003
    // overrides them, for its narrower second layer.
    PerLevel x{};
    PerLevel width{kFullWidth, kFullWidth, kFullWidth, kFullWidth};
};

constexpr MapLayout kMaps[] = {
    {10001, {818, 608, -289, -873}, {748, 1164, 1020, 644}},
    {10002, {630, 620, -487, -970}, {1120, 1132, 1404, 460}},
    {10003, {570, 515, -472, -844}, {1236, 1348, 1432, 696}, {0, 14, 0, 0}, {1440, 1044, 1440, 1440}},
    {10004, {759, 403, -398, -923}, {860, 908, 1552, 520}},
    {10005, {674, 616, -280, -873}, {1028, 1140, 1820, 632}},
    {10006, {615, 529, -456, -828}, {1148, 1316, 1468, 728}},
    {10007, {642, 308, -376, -799}, {1088, 960, 1624, 772}},
    {10008, {810, 468, -419, -800}, {756, 1284, 1540, 784}},
    {10009, {703, 593, -442, -780}, {968, 1192, 1488, 816}},
    {10010, {570, 418, -377, 872}, {1228, 992, 1628, 624}},
    {10011, {760, 552, -364, -830}, {864, 992, 1652, 704}},
    {10012, {851, 562, -436, -873}, {676, 1252, 1504, 728}},
    {10013, {624, 537, -297, -866}, {1128, 1032, 1788, 644}},
    {10014, {568, 499, -313, -799}, {1236, 1072, 1756, 728}},
    {10015, {780, 560, -416, -796}, {820, 1252, 1544, 796}},
    {10016, {567, 445, -427, -800}, {1236, 944, 1524, 780}},
    {10017, {746, 558, -481, -799}, {880, 1260, 1408, 780}},
    {10018, {530, 498, -399, -799}, {1320, 892, 1584, 820}},
    {10019, {750, 583, -430, -829}, {876, 1212, 1516, 716}},
    {10020, {742, 477, -423, -849}, {892, 864, 1532, 684}},
    {10021, {635, 615, -319, -784}, {1112, 1140, 1732, 816}},
    {10022, {749, 583, -428, -829}, {876, 1208, 1516, 712}},
    {10023, {694, 592, -368, -824}, {988, 1188, 1640, 740}},
    {10024, {538, 646, 1, -873}, {1292, 1080, 2376, 628}},
};

const MapLayout& LayoutOf(int id) {
    const MapLayout* map = std::ranges::find(kMaps, id, &MapLayout::id);
    // A map added without a row takes the layout of 10001, while its paths still carry its own id.
    return map != std::end(kMaps) ? *map : kMaps[0];
}

// Has to hold before the arrays are indexed with `farLv - 1`.
bool IsFarLevel(int farLv) { return farLv >= 1 && farLv <= kFarLevelCount; }

}  // namespace

std::string GetMapPath(int id, int farLv) { return Format("Battle/BattleSceneBg/{0}/{1}", id, farLv); }

// The extension must match the image on disk, so a layer that changes its format needs a change
// here.
std::string GetMapEndMark(int id, int farLv) { return farLv == 1 && (id == 10004 || id == 10012) ? ".jpg" : ".png"; }

std::string GetMapMatPath(int mapId, int farLv) {
    return Format("Assets/DynamicRes/GameMaterial/Battle/mapMat/{0}/{1}_{2}.mat", mapId, mapId, farLv);
}

Vector2 GetMapBgPos(int id, int farLv) {
    const MapLayout& map = LayoutOf(id);
    // Level 2 of map 10003 lies at (14, 515), and its size below is 1044 by 1348.
    return IsFarLevel(farLv) ? Vector2(map.x[farLv - 1], map.y[farLv - 1]) : Vector2(0);
}

Vector2 GetMapBgSize(int id, int farLv) {
    const MapLayout& map = LayoutOf(id);
    return IsFarLevel(farLv) ? Vector2(map.width[farLv - 1], map.height[farLv - 1]) : kSizeOfUnknownLevel;
}

}  // namespace BattleAdjust::Tools
