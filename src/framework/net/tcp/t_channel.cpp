#include "framework/net/tcp/t_channel.h"

#include <cstring>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "framework/core/logs/log.h"
#include "framework/core/threading/one_thread_synchronization_context.h"
#include "framework/core/utils/byte_helper.h"
#include "framework/net/channels/error_code.h"
#include "framework/net/tcp/t_service.h"

using namespace Engine;
using namespace Framework;

namespace NetMessage::TCP {

TChannel::TChannel(const IpEndPoint& remote, TService& service)
    : AChannel(service, remote),
      socket_(std::in_place),
      packetSizeLength_(service.PacketSizeLength()),
      parser_(packetSizeLength_, recvBuffer_, *SharedStream()) {}

TService* TChannel::TcpService() const { return static_cast<TService*>(Service()); }

template <class... Args>
auto TChannel::OnMainThread(void (TChannel::*step)(Args...)) {
    auto& queue = Utils::OneThreadSynchronizationContext::Instance();
    return [&queue, weak = std::weak_ptr(Share(this)), step](Args... args) {
        queue.Post([weak, step, args...] {
            if (const auto self = weak.lock()) (*self.*step)(args...);
        });
    };
}

void TChannel::Start() {
    if (!socket_ || whileConnecting_) return;
    const auto self = Share(this);
    if (!isConnected_) {
        whileConnecting_ = self;
        socket_->Connect(*RemoteAddress(), OnMainThread(&TChannel::OnConnectComplete));
        return;
    }
    if (!std::exchange(isRecving_, true)) StartRecv();
    MarkForSend();
}

void TChannel::OnConnectComplete(int error) {
    whileConnecting_.reset();
    if (!socket_) return OnConnect(false);
    if (error != 0) {
        OnError(error);
        return OnConnect(false);
    }
    isConnected_ = true;
    Start();
    OnConnect(true);
}

void TChannel::Send(const MemoryStream& stream) {
    if (IsDisposed()) throw InvalidOperationError("TChannel已经被Dispose, 不能发送消息");
    if (packetSizeLength_ != Packet::PacketSizeLength2 && packetSizeLength_ != Packet::PacketSizeLength4) {
        throw InvalidOperationError("packet size must be 2 or 4!");
    }
    const ByteView payload = stream.View();
    if (payload.size() >
        (packetSizeLength_ == Packet::PacketSizeLength4 ? Packet::kMaxSendSize : Packet::kMaxShortSize)) {
        throw ArgumentError(Format("send packet too large: {0}", payload.size()));
    }
    const auto size = static_cast<std::uint32_t>(payload.size());
    const auto width = static_cast<std::size_t>(packetSizeLength_);
    if (const auto room = sendBuffer_.Writable(); width + payload.size() <= room.size()) {
        // Written in place, the prefix's bytes become one store. Copied from a scratch array, the load that read them
        // back would wait until each byte had been stored.
        std::uint8_t* at = room.data();
        if (width == 4) {
            at[0] = static_cast<std::uint8_t>(size >> 24);
            at[1] = static_cast<std::uint8_t>(size >> 16);
            at[2] = static_cast<std::uint8_t>(size >> 8);
            at[3] = static_cast<std::uint8_t>(size);
        } else {
            at[0] = static_cast<std::uint8_t>(size >> 8);
            at[1] = static_cast<std::uint8_t>(size);
        }
        CopyBytes(at + width, payload.data(), payload.size());
        sendBuffer_.Commit(width + payload.size());
    } else {
        std::array<std::uint8_t, 4> prefix{};
        ByteHelper::WriteTo(prefix, 0, size);
        sendBuffer_.Write(prefix, prefix.size() - width, width);
        sendBuffer_.Write(payload, 0, payload.size());
    }
    MarkForSend();
}

void TChannel::MarkForSend() {
    if (markedForSend_) return;
    if (TService* service = TcpService()) {
        service->MarkNeedStartSend(Id());
        markedForSend_ = true;
    }
}

void TChannel::StartSend() {
    if (!socket_ || !isConnected_) return;
    isSending_ = true;
    std::array<ByteView, kChunksPerSend> pieces;
    while (sendBuffer_.Length() > 0) {
        const auto result = socket_->TrySend(std::span(pieces.data(), sendBuffer_.Readable(pieces)));
        if (!result) return socket_->WhenWritable(OnMainThread(&TChannel::StartSend));
        if (Failed(*result)) return;
        sendBuffer_.Consume(result->bytes);
    }
    isSending_ = false;
}

void TChannel::StartRecv() {
    std::array<std::span<std::uint8_t>, kChunksPerReceive> pieces;
    while (socket_ && SpendReceiveBudget()) {
        const auto result = socket_->TryReceive(std::span(pieces.data(), recvBuffer_.Writable(pieces)));
        if (!result) return socket_->WhenReadable(OnMainThread(&TChannel::StartRecv));
        if (Failed(*result)) return;
        recvBuffer_.Commit(result->bytes);
        receivedBytes_ += result->bytes;
        if (!DeliverPackets()) return;
    }
}

bool TChannel::SpendReceiveBudget() {
    TService* service = TcpService();
    if (service == nullptr) return false;
    if (std::exchange(budgetUpdate_, service->UpdateCount()) != service->UpdateCount()) receivedBytes_ = 0;
    if (receivedBytes_ < kBytesPerUpdate) return true;
    service->MarkNeedStartRecv(Id());
    return false;
}

bool TChannel::DeliverPackets() {
    const auto stream = SharedStream();  // A handler may dispose the channel and go on reading.
    Event<MemoryStream&>::Series reads(ReadCallback);

    while (!IsDisposed()) {
        try {
            if (!parser_.Parse()) return true;
        } catch (const std::exception& error) {
            Log::System().E("ip: {0} {1}", RemoteAddress(), error);
            OnError(ErrorCode::ERR_SocketError);
            return false;
        }
        try {
            reads.Raise(parser_.GetPacket());
        } catch (...) {
            Log::System().E(DescribeCurrentFailure());
        }
    }
    return false;
}

bool TChannel::Failed(const SocketResult& result) {
    if (result.error == 0 && result.bytes != 0) return false;
    OnError(result.error != 0 ? result.error : ErrorCode::ERR_PeerDisconnect);
    return true;
}

void TChannel::Dispose() {
    if (IsDisposed()) return;
    socket_.reset();
    AChannel::Dispose();
}

}  // namespace NetMessage::TCP
