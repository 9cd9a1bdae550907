/*
 * Keeps a transport's channels by id, from `Add` until they are removed or the service is
 * disposed.
 */
#include "framework/net/channels/a_service.h"

#include "engine/base/errors.h"

using namespace Engine;

namespace NetMessage::Network {

void AService::Dispose() {
    if (IsDisposed()) return;
    Component::Dispose();
    // The map is emptied before the loop, because each channel's `Dispose` calls `Remove`, which
    // would otherwise erase entries during the iteration.
    for (const auto& [id, channel] : std::exchange(channels_, {})) channel->Dispose();
}

std::shared_ptr<AChannel> AService::GetChannel(std::int64_t id) const {
    const auto found = channels_.find(id);
    return found != channels_.end() ? found->second : nullptr;
}

std::shared_ptr<AChannel> AService::ConnectChannel(const IpEndPoint&) {
    throw NotImplementedError("This service connects by address only");
}

std::shared_ptr<AChannel> AService::ConnectChannel(const std::string&, int) {
    // The qualified call goes to the base form, which throws, even where a subclass overrides the
    // end point form.
    return AService::ConnectChannel(IpEndPoint());
}

void AService::Remove(std::int64_t channelId) {
    // Taken out first, so the `Remove` that comes back from `Dispose` finds nothing. An unknown id
    // is ignored.
    if (const auto removed = channels_.extract(channelId)) removed.mapped()->Dispose();
}

void AService::Add(std::shared_ptr<AChannel> channel) {
    if (IsDisposed()) throw InvalidOperationError("The network service is disposed");
    // Read before the pointer is moved from in the next call.
    const std::int64_t id = channel->Id();
    if (!channels_.emplace(id, std::move(channel)).second) throw InvalidOperationError("The channel id is taken");
}

}  // namespace NetMessage::Network
