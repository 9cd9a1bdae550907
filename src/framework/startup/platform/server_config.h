#pragma once

#include <string>

#include "engine/base/fields.h"

namespace Framework {

/// The platform config of a build, from "cfg.txt". The core reads only `platform_url` and `sub_channel_id`.
struct ServerConfig {
    std::string app_id;
    std::string app_key;
    std::string platform_url;
    std::string asset_url;
    std::string inner_asset_url;
    int sub_channel_id = 0;

    KAVEL_FIELDS(ServerConfig, app_id, app_key, platform_url, asset_url, inner_asset_url, sub_channel_id)

    int ChannelId() const { return sub_channel_id / 1000; }
};

}  // namespace Framework
