#include "framework/startup/platform/channel_version.h"

#include "engine/base/digest.h"
#include "engine/base/field_io.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "framework/core/logs/log.h"

using namespace Engine;

namespace Framework {
namespace {

constexpr std::size_t kNoiseLength = 11;

template <class Number = int>
Number ToNumber(const std::optional<std::string>& text) {
    if (const auto number = ParseNumber<Number>(text.value_or("0"))) return *number;
    throw FormatError(Format("'{0}' is no whole number in range", text));
}

}  // namespace

ChannelVersion::ChannelVersion(const ChannelVersionStr& data)
    : CId(ToNumber(data.c_id)),
      CSonId(ToNumber(data.c_son_id)),
      version(ToNumber(data.version)),
      inReview(data.is_past != "1"),
      status(ToNumber(data.status)),
      updateTime(ToNumber<std::int64_t>(data.updated_at)),
      createTime(ToNumber<std::int64_t>(data.created_at)),
      assetUrl(data.asset_url.value_or("")),
      rechargeCbUrl(data.recharge_callback.value_or("")),
      heroShareEnable(data.is_hero_share == "1"),
      isLiveCountdownShow(data.is_live_countdown == "1"),
      liveCountdown(ToNumber(data.live_countdown)),
      liveCountdownStr(data.con_live_countdown.value_or("")),
      isBigRechargeShow(data.is_big_recharge == "1"),
      isFBShareShow(data.is_fb_share == "1"),
      isVipInvitationShow(data.is_vip_invitation == "1"),
      version_strong_change(data.version_strong_change.value_or("")) {}

std::string ChannelVersionAddress(const ServerConfig& config, int appVersion) {
    std::string address = JoinPath(config.platform_url, "Platform/getChannelVersion") + "?str=";
    for (std::size_t i = 0; i < kNoiseLength; ++i) AppendText(address, Random::Range(0, 16), "x");
    return address +
           EncodeBase64(AsBytes(Format("c_son_id={0}&package_version={1}", config.sub_channel_id, appVersion)));
}

std::optional<ChannelVersion> ReadChannelVersionReply(const std::string& reply) {
    const auto outer = ReadRecord<ChannelVersionEncryptResult>(Json::Parse(reply), "reply");
    Log::Startup().D("ChannelVersion resp: {0}", reply);

    const std::u32string cb = DecodeUtf8(outer.cb);
    if (cb.size() < kNoiseLength) throw FormatError("The reply's cb is missing or too short");
    const std::string decoded = ValidUtf8(AsText(DecodeBase64(EncodeUtf8(cb.substr(kNoiseLength)))));
    Log::Startup().D("ChannelVersion decode: $" + decoded);

    const auto result = ReadRecord<ChannVersionResult>(Json::Parse(decoded), "cb");
    Log::Startup().D("ChannelVersion json end1: ${0}", result.code);
    if (!result.data || !result.data->version) return std::nullopt;

    ChannelVersion channel(*result.data);
    Log::Startup().D("ChannelVersion json end2: ${0}", channel.version);
    return channel;
}

}  // namespace Framework
