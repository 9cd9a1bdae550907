// What an editor calls each event.
#include <initializer_list>

#include "engine/base/format.h"
#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/events/audio_event.h"
#include "framework/battle/events/camera_effect_event.h"
#include "framework/battle/events/data_events.h"
#include "framework/battle/events/play_effect_event.h"

using Engine::Format;

namespace Kavel::BattleSkill {
namespace {

/// The labels stand for the values from 0 on.
std::string Pick(int value, std::initializer_list<const char*> labels) {
    // The value is the index itself, so lists whose values start at 1 need a blank first label.
    // `std::ssize` is signed, which keeps the comparison with an int free of conversions; anything
    // out of range gives an empty text.
    return value >= 0 && value < std::ssize(labels) ? labels.begin()[value] : "";
}

// 1 gives 攻, 2 gives 防 and 3 gives UI; 0 and unknown values give an empty text.
std::string NodeOwner(int nodeType) { return Pick(nodeType, {"", "攻", "防", "UI"}); }

std::string WhoAndWhere(const std::string& who, const std::string& where) {
    // The shorter pattern simply leaves the second argument unused: 攻 alone gives (攻), and with
    // 移-目标 it gives (攻-移-目标).
    return Format(where.empty() ? "({0})" : "({0}-{1})", who, where);
}

std::string WithDetail(const std::string& label, const std::string& detail) {
    return detail.empty() ? label : Format("{0}({1})", label, detail);
}

}  // namespace

std::string ActorAniEvent::GetMark() const {
    const std::string move =
        Pick(moveTargetType, {"", "移-目标", "移-中间", "移-相对", "移-归位", "移-目标行", "移-指定行", "移-阵营中",
                              "移-阵营前", "移-最前目标", "移-最前目标中"});
    // Every actor type but `Hurt` counts as 攻. A clip "run" without a move gives (攻)run.
    return WhoAndWhere(ActorType{actorType} == ActorType::Hurt ? "防" : "攻", move) + clipName;
}

std::string PlayEffectEvent::GetMark() const {
    // The blanks hold the places of 5 to 7, so that 8 finds the last label; those three look like
    // an effect without an orbit.
    const std::string orbit =
        Pick(moveOrbitType, {"", "移-目标", "移-相对目标", "移-本地", "移-中间", "", "", "", "瞄准移-目标"});
    // Keeps what follows the last slash: "a/b/fire" gives "fire". Without a slash, `rfind` returns
    // `npos`, and adding 1 wraps it to 0, which keeps the whole name.
    return Format("({0}){1}", WhoAndWhere(NodeOwner(nodeType), orbit), effectName.substr(effectName.rfind('/') + 1));
}

std::string CameraEffectEvent::GetMark() const {
    switch (CameraEffectType{eType}) {
        case CameraEffectType::BlackMask:
            return "遮罩";
        case CameraEffectType::Shake:
            return WithDetail("震动", Pick(shake_mode, {"", "XY", "随机", "旋转"}));
        case CameraEffectType::Focus:
            // Here 0 has a label of its own, while a shake mode of 0 is blank and leaves 震动
            // without brackets.
            return WithDetail("聚焦", Pick(focus_type, {"禁用", "目标", "目标阵营", "释放者", "释放者阵营", "中间"}));
        case CameraEffectType::ResumeFocus:
            return "恢复聚焦";
    }
    // Reached when `eType` holds a number that no case names.
    return "无";
}

std::string MomentEvent::GetMark() const {
    switch (MomentType{mType}) {
        case MomentType::Hurt:
            return choice ? "受击" : "受击(算)";
        case MomentType::Damage:
            return "算";
    }
    return "无";
}

std::string ActorEffectEvent::GetMark() const {
    return ActorEffectType{eType} == ActorEffectType::Ghost ? "残影" : "变色";
}
std::string TransformEvent::GetMark() const { return NodeOwner(nodeType); }
std::string AudioEvent::GetMark() const { return WithDetail("音效", audioName); }
std::string VideoEvent::GetMark() const { return WithDetail("视频", videoName); }
std::string DialogEvent::GetMark() const { return "对话"; }
std::string FollowNodeEvent::GetMark() const { return "跟随"; }
std::string EnableEvent::GetMark() const { return Format(enable ? "{0}【显示】" : "{0}【隐藏】", nodeName); }
// An unknown type gives an empty mark, not the 无 that camera effects and moments fall back on.
std::string OtherEvent::GetMark() const { return Pick(oType, {"", "结算", "立绘"}); }

}  // namespace Kavel::BattleSkill
