#include "framework/net/tcp/t_service.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "framework/core/logs/log.h"
#include "framework/net/channels/network_helper.h"
#include "framework/net/tcp/t_channel.h"

using namespace Engine;
using namespace Framework;
using NetMessage::Network::AChannel;

namespace NetMessage::TCP {
namespace {

void Mark(std::vector<std::int64_t>& marks, std::int64_t id) {
    if (std::ranges::find(marks, id) == marks.end()) marks.push_back(id);
}

}  // namespace

std::shared_ptr<AChannel> TService::ConnectChannel(const IpEndPoint& remote) {
    auto channel = std::make_shared<TChannel>(remote, *this);
    Add(channel);
    return channel;
}

std::shared_ptr<AChannel> TService::ConnectChannel(const std::string& address) {
    return ConnectChannel(NetworkHelper::ToIPEndPoint(address));
}

std::shared_ptr<AChannel> TService::ConnectChannel(const std::string& ip, int port) {
    return ConnectChannel(NetworkHelper::ToIPEndPoint(ip, port));
}

void TService::MarkNeedStartSend(std::int64_t id) { Mark(needStartSendChannel_, id); }
void TService::MarkNeedStartRecv(std::int64_t id) { Mark(needStartRecvChannel_, id); }

/// What the callbacks mark meanwhile is kept for the next round.
template <class Step>
void TService::Pump(std::vector<std::int64_t>& marks, Step step) {
    auto due = std::exchange(marks, std::exchange(spareMarks_, {}));
    for (const std::int64_t id : due) {
        try {
            if (const auto channel = GetChannel(id)) step(static_cast<TChannel&>(*channel));
        } catch (...) {
            Log::System().E(DescribeCurrentFailure());
        }
    }
    due.clear();
    spareMarks_ = std::move(due);
}

void TService::Update() {
    const auto keepAlive = shared_from_this();
    Pump(needStartRecvChannel_, [](TChannel& channel) { channel.StartRecv(); });
    Pump(needStartSendChannel_, [](TChannel& channel) {
        channel.markedForSend_ = false;
        if (!channel.IsSending()) channel.StartSend();
    });
    ++updateCount_;
}

}  // namespace NetMessage::TCP
