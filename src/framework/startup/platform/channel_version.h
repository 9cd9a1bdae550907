#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/fields.h"
#include "framework/startup/platform/server_config.h"

namespace Framework {

/// The platform server's reply.
struct ChannelVersionEncryptResult {
    std::string cb;  ///< Eleven characters of noise, then a `ChannVersionResult` in Base64.

    KAVEL_FIELDS(ChannelVersionEncryptResult, cb)
};

struct ChannelVersionStr {
    std::optional<std::string> id, c_id, c_son_id, package_version, version, is_past, status, updated_at, created_at,
        asset_url, recharge_callback, is_hero_share, is_live_countdown, live_countdown, con_live_countdown,
        is_big_recharge, is_fb_share, is_vip_invitation, version_strong_change;

    KAVEL_FIELDS(ChannelVersionStr, id, c_id, c_son_id, package_version, version, is_past, status, updated_at,
                 created_at, asset_url, recharge_callback, is_hero_share, is_live_countdown, live_countdown,
                 con_live_countdown, is_big_recharge, is_fb_share, is_vip_invitation, version_strong_change)
};

/// `code` and `msg` decide nothing.
struct ChannVersionResult {
    int code = 0;
    std::string msg;
    std::optional<ChannelVersionStr> data;

    KAVEL_FIELDS(ChannVersionResult, code, msg, data)
};

/// What the platform server says about this build's channel.
struct ChannelVersion {
    /// A missing number or time gives 0. Throws `FormatError` for text that is no whole number in range, and
    /// `ArgumentError` for a tick count outside the calendar.
    explicit ChannelVersion(const ChannelVersionStr& data);

    int CId;
    int CSonId;
    int version;  ///< Caps the versions of the content packages.
    bool inReview;
    int status;
    Engine::DateTime updateTime;
    Engine::DateTime createTime;
    std::string assetUrl;  ///< The remote root of the content packages.
    std::string rechargeCbUrl;
    bool heroShareEnable;
    bool isLiveCountdownShow;
    int liveCountdown;
    std::string liveCountdownStr;
    bool isBigRechargeShow;
    bool isFBShareShow;
    bool isVipInvitationShow;
    std::string version_strong_change;
};

/// The address to ask, different at each call.
std::string ChannelVersionAddress(const ServerConfig& config, int appVersion);
/// Logs its steps. None for a reply that has no version; throws for one that is malformed.
std::optional<ChannelVersion> ReadChannelVersionReply(const std::string& reply);

}  // namespace Framework
