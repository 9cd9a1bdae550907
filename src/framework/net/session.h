#pragma once

#include <functional>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/ordered_map.h"
#include "framework/net/channels/a_channel.h"
#include "framework/net/messages/message.h"

namespace NetMessage {

class NetworkComponent;

/// Takes one of `ErrorCode`.
using ErrorCallback = std::function<void(int)>;
using ConnectCallback = std::function<void(bool)>;

/// One connection to the game server, made by `NetworkComponent::Create`. It frames what is sent, and hands what is
/// received to the network's dispatcher undecoded. A transport error is reported and does not dispose it.
class Session final : public Component,
                      public IBuild<std::shared_ptr<Network::AChannel>, ErrorCallback, ConnectCallback> {
public:
    using Answer = std::shared_ptr<IResponse>;

    /// The last request id given out by any session.
    static std::int32_t RpcId();
    static void SetRpcId(std::int32_t rpcId);

    void OnBuild(std::shared_ptr<Network::AChannel> channel, ErrorCallback errorCallback,
                 ConnectCallback connectCallback) override;
    /// Leaves the network, answers each pending request with an `ErrorResponse` and closes the channel.
    void Dispose() override;

    /// The key in the network.
    std::int64_t Id() const { return id_; }
    NetworkComponent* Network() const { return Owner() != nullptr ? network_ : nullptr; }
    int Error() const { return Channel().Error(); }
    void SetError(int error) { Channel().SetError(error); }
    const std::optional<Engine::IpEndPoint>& RemoteAddress() const { return Channel().RemoteAddress(); }
    Engine::MemoryStream& Stream() { return Channel().Stream(); }

    void Start();

    /// Behind the opcode of its class, or behind 0 when that has none. Every form throws once the session is disposed.
    void Send(const IMessage& message);
    void Send(std::int32_t opcode, const Engine::ProtoMessage& message);
    /// The body alone, without an opcode.
    void Send(const Engine::ProtoMessage& message);
    /// A ready payload.
    void Send(Engine::MemoryStream& stream);

    /// Sends the request as it is, and keeps it pending. The session matches no response to it: the task ends when the
    /// session is disposed, and fails then if the channel had a transport error. Cancelling leaves it pending for good.
    Engine::Task<Answer> Call(const IRequest& request, const Engine::CancellationToken& token = {});
    /// The same, but the task fails for an `ErrorResponse`, whatever the code, and for nothing else.
    Engine::Task<Answer> CallWithoutException(const IRequest& request, const Engine::CancellationToken& token = {});

    /// Dispatches one received payload. A handler's failure is logged.
    void OnRead(Engine::MemoryStream& stream);

    /// Marks a call of the framework's that runs game code and touches the session afterwards: game code may dispose
    /// the session, or let its network go, and drop the last reference to it. A session that is disposed or left by
    /// its network meanwhile keeps itself, and a channel that a new build replaces, until the outermost mark ends.
    /// Main thread only.
    class InUse {
    public:
        explicit InUse(Session& session) : session_(session) { ++session.inUse_; }
        ~InUse() {
            if (--session_.inUse_ == 0 && !session_.kept_.empty()) Release(session_);
        }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;

    private:
        /// Touches nothing once the kept references are gone, which may take the session with them.
        static void Release(Session& session);

        Session& session_;
    };

private:
    friend class NetworkComponent;

    /// The failure text for an answer; empty when it counts as a result.
    using Judge = std::function<std::string(const IResponse&)>;

    struct Request {
        Judge judge;
        Engine::CompletionSource<Answer> source;
        Engine::ScopedSubscription cancellation;
    };

    void OnOwnerChanged() override;
    Engine::Task<Answer> SendRequest(const IRequest& request, const Engine::CancellationToken& token, Judge judge);
    void ForgetRequest(std::int32_t rpcId);
    /// Builds the payload in the channel's stream and hands it to the channel: `opcode` in the `headerSize` bytes in
    /// front of the message, when there are any. The caller marks this session in use, and `sending` is what
    /// `BeginSend` gave it; the packer may be the game's own, so the session is checked again once it has returned.
    void Transmit(std::int64_t sending, std::int32_t opcode, const Engine::ProtoMessage& message,
                  std::size_t headerSize);
    /// Refuses a disposed session, and gives the instance id under which the send began. Game code that runs inside a
    /// send may dispose the session, or even recycle it and build it anew: its id then differs.
    std::int64_t BeginSend() const {
        ThrowIfDisposed();
        return InstanceId();
    }
    void ThrowIfEnded(std::int64_t sending) const {
        if (InstanceId() != sending) RefuseDisposed();
    }
    void ThrowIfDisposed() const {
        if (IsDisposed()) RefuseDisposed();
    }
    Network::AChannel& Channel() const {
        if (!channel_) RefuseUnbuilt();
        return *channel_;
    }
    NetworkComponent& RequireNetwork() const {
        NetworkComponent* network = Network();
        if (network == nullptr) RefuseNetworkless();
        return *network;
    }
    /// Kept until the session is no longer in use; nothing when it is not in use now.
    void KeepWhileInUse(std::shared_ptr<void> kept) {
        if (inUse_ > 0) kept_.push_back(std::move(kept));
    }
    [[noreturn]] static void RefuseDisposed();
    [[noreturn]] static void RefuseUnbuilt();
    [[noreturn]] static void RefuseNetworkless();

    NetworkComponent* network_ = nullptr;
    std::shared_ptr<Network::AChannel> channel_;
    Engine::OrderedMap<std::int32_t, Request> requestCallback_;
    std::int64_t id_ = 0;
    Engine::ScopedSubscription reading_;  ///< Ends with the session, so the channel never reads into a lost one.
    int inUse_ = 0;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace NetMessage
