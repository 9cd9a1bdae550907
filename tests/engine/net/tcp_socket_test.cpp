#include "engine/net/tcp_socket.h"

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// A loopback connection whose server end the test drives with blocking calls.
class TcpSocketThread : public testing::Test {
protected:
    void SetUp() override {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* any = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener, any, size), 0);
        ASSERT_EQ(listen(listener, 1), 0);
        getsockname(listener, any, &size);
        std::promise<int> connected;
        client.Connect(IpEndPoint("127.0.0.1", ntohs(address.sin_port)),
                       [&](int error) { connected.set_value(error); });
        server = accept(listener, nullptr, nullptr);
        close(listener);
        ASSERT_GE(server, 0);
        ASSERT_EQ(connected.get_future().get(), 0);
    }

    void TearDown() override { close(server); }

    /// Whether `ready` runs within a generous time.
    static bool Wakes(const std::function<void(std::function<void()>)>& wait) {
        auto woken = std::make_shared<std::promise<void>>();
        wait([woken] { woken->set_value(); });
        return woken->get_future().wait_for(5s) == std::future_status::ready;
    }

    /// Leaves the network thread time to see what changed on the socket before anyone waits for it.
    static void LetTheNetworkThreadLook() { std::this_thread::sleep_for(20ms); }

    std::optional<SocketResult> Receive(std::vector<std::uint8_t>& into) {
        const std::span<std::uint8_t> piece(into);
        return client.TryReceive(std::span(&piece, 1));
    }

    TcpSocket client;
    int server = -1;
};

// The socket's user may be held up for any time between a move that fails and the wait that follows it.
TEST_F(TcpSocketThread, BytesThatArriveBeforeTheWaitBeginsStillWakeIt) {
    std::vector<std::uint8_t> bytes(16);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Receive(bytes), std::nullopt);
        ASSERT_EQ(send(server, "hi", 2, 0), 2);
        LetTheNetworkThreadLook();
        ASSERT_TRUE(Wakes([&](auto ready) { client.WhenReadable(std::move(ready)); })) << "round " << round;
        const auto received = Receive(bytes);
        ASSERT_TRUE(received);
        EXPECT_EQ(received->bytes, 2U);
    }
}

TEST_F(TcpSocketThread, RoomThatFreesBeforeTheWaitBeginsStillWakesIt) {
    const std::vector<std::uint8_t> block(1 << 16);
    const ByteView piece(block);
    for (int round = 0; round < 3; ++round) {
        while (client.TrySend(std::span(&piece, 1))) {
        }
        std::vector<char> sink(1 << 20);
        for (int idle = 0; idle < 3; std::this_thread::sleep_for(5ms)) {
            idle = recv(server, sink.data(), sink.size(), MSG_DONTWAIT) > 0 ? 0 : idle + 1;
        }
        LetTheNetworkThreadLook();
        ASSERT_TRUE(Wakes([&](auto ready) { client.WhenWritable(std::move(ready)); })) << "round " << round;
    }
}

}  // namespace
