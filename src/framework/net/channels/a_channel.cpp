/*
 * Keeps what all channels share: the id, the link to the service, the outgoing stream and the last
 * error. `Dispose` and `AService::Remove` call each other; whichever comes first, the disposed
 * mark and the removal from the map end the exchange.
 */
#include "framework/net/channels/a_channel.h"

#include "engine/base/errors.h"
#include "framework/net/channels/a_service.h"
#include "framework/net/entity/id_generater.h"

using namespace Engine;

namespace NetMessage::Network {

// The service must already be held by a `std::shared_ptr`, or `shared_from_this` throws.
AChannel::AChannel(AService& service, std::optional<IpEndPoint> remoteAddress)
    : id_(IdGenerater::GenerateId()),
      service_(&service),
      serviceLife_(service.shared_from_this()),
      remoteAddress_(std::move(remoteAddress)),
      memoryStream_(NewStream(service)) {}

std::shared_ptr<MemoryStream> AChannel::NewStream(AService& service) {
    return service.MemoryStreamManager.GetStream("message", 65'535);
}

void AChannel::Dispose() {
    if (IsDisposed()) return;
    Component::Dispose();
    if (loans_ == 0) memoryStream_.reset();
    // Stays last: the service may hold the last reference, and then the channel is gone after this
    // call.
    if (AService* service = Service()) service->Remove(id_);
}

void AChannel::RefuseReleasedStream() { throw InvalidOperationError("The stream was released with its channel"); }

void AChannel::OnError(int error) {
    error_ = error;
    ErrorCallback.Raise(*this, error);
}

}  // namespace NetMessage::Network
