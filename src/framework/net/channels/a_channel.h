#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/net/ip_end_point.h"
#include "engine/net/memory_stream.h"
#include "framework/net/entity/component.h"

namespace NetMessage::Network {

class AService;

/// One connection that carries payloads. It reports a failure and stays until it is disposed; its subscribers may do
/// that from any callback.
class AChannel : public Component {
public:
    Engine::Event<bool> ConnectCallback;
    Engine::Event<AChannel&, int> ErrorCallback;
    /// The stream holds one payload, and only during the call.
    Engine::Event<Engine::MemoryStream&> ReadCallback;

    /// The key in the service.
    std::int64_t Id() const { return id_; }
    /// Null once the service is gone.
    AService* Service() const { return serviceLife_.expired() ? nullptr : service_; }
    /// The last error code; 0 when there was none.
    int Error() const { return error_; }
    void SetError(int error) { error_ = error; }
    /// None for a channel that was opened by URL.
    const std::optional<Engine::IpEndPoint>& RemoteAddress() const { return remoteAddress_; }

    /// `Stream`, lent to game code such as a packer. Disposal releases the stream, so while a loan lasts it keeps it,
    /// and the last loan's end releases it. The lender keeps the channel alive meanwhile. Main thread only.
    class StreamLoan {
    public:
        explicit StreamLoan(AChannel& channel) : channel_(channel), stream_(channel.Stream()) { ++channel.loans_; }
        ~StreamLoan() {
            if (--channel_.loans_ == 0 && channel_.IsDisposed()) channel_.memoryStream_.reset();
        }
        StreamLoan(const StreamLoan&) = delete;
        StreamLoan& operator=(const StreamLoan&) = delete;

        Engine::MemoryStream& Stream() const { return stream_; }

    private:
        AChannel& channel_;
        Engine::MemoryStream& stream_;
    };

    void Dispose() override;
    /// Where outgoing payloads are built: the same stream every time. Throws once the channel is disposed.
    virtual Engine::MemoryStream& Stream() {
        if (!memoryStream_ || IsDisposed()) RefuseReleasedStream();
        return *memoryStream_;
    }
    virtual void Start() = 0;
    /// Copies the stream's bytes, from its start to its length.
    virtual void Send(const Engine::MemoryStream& stream) = 0;

protected:
    explicit AChannel(AService& service, std::optional<Engine::IpEndPoint> remoteAddress = {});

    static std::shared_ptr<Engine::MemoryStream> NewStream(AService& service);
    /// Whoever hands `Stream` to a callback holds this meanwhile, as disposal releases it.
    const std::shared_ptr<Engine::MemoryStream>& SharedStream() const { return memoryStream_; }

    void OnRead(Engine::MemoryStream& stream) const { ReadCallback.Raise(stream); }
    void OnError(int error);
    void OnConnect(bool connected) const { ConnectCallback.Raise(connected); }

private:
    [[noreturn]] static void RefuseReleasedStream();

    std::int64_t id_;
    AService* service_;
    std::weak_ptr<Component> serviceLife_;
    int error_ = 0;
    std::optional<Engine::IpEndPoint> remoteAddress_;
    std::shared_ptr<Engine::MemoryStream> memoryStream_;
    int loans_ = 0;
};

}  // namespace NetMessage::Network
