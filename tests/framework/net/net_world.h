/*
 * Joins the process-wide `NetEntity` to a scripted `Peer` and moves both forward through `Until`,
 * which steps frames and updates the entity until a condition holds. The peer waits through the
 * same function, so the client keeps working while the peer reads or writes. Payloads, errors and
 * connection results are collected in vectors for the tests to compare.
 */
#pragma once

#include "framework/net/messages/opcode_type_component.h"
#include "framework/net/net_entity.h"
#include "peer.h"
#include "sample.pb.h"
#include "support/world.h"

namespace Testing {

/// What game code may throw: no standard exception.
struct Refusal {};

/// A built `NetEntity`, a scripted peer, and a record of what the client's callbacks are told.
class NetWorld : public World {
protected:
    NetWorld() {
        entity.Build();
        Use(entity.gameNetworkComponent);
    }

    ~NetWorld() override {
        // The entity outlives the fixture and the network's callbacks hold `this`, so the network
        // is disposed while the vectors they write to still exist. The last update and frame let
        // pending work run out.
        network->Dispose();
        peer.Close();
        entity.Update();
        Step();
    }

    /// Replaces the game's network.
    void Use(NetMessage::NetworkProtocol protocol, int packetSize = 4) {
        const auto other = std::make_shared<NetMessage::GameNetworkComponent>();
        other->SetOwner(&entity);
        other->Build();
        other->Build(protocol, packetSize);
        // `network` is still the old one here; the overload called next puts the new one in place
        // for both the fixture and the entity.
        network->Dispose();
        Use(other);
    }

    /// Makes a built network the game's, with a handler that records the payloads.
    void Use(std::shared_ptr<NetMessage::GameNetworkComponent> used) {
        entity.gameNetworkComponent = network = std::move(used);
        Handler() = [this](NetMessage::Session&, int opcode, Engine::MemoryStream* payload) {
            EXPECT_EQ(opcode, 0);
            payloads.emplace_back(Engine::AsText(payload->Remaining()));
        };
    }

    NetMessage::PayloadHandler& Handler() const {
        // The cast is unchecked, so the network's dispatcher must be a `GameMessageDispatcher`.
        return static_cast<NetMessage::GameMessageDispatcher&>(*network->MessageDispatcher()).handler;
    }
    NetMessage::OpcodeTypeComponent& Opcodes() const { return *entity.GetComponent<NetMessage::OpcodeTypeComponent>(); }

    void Create(const std::string& address) {
        session = network->Create(
            address, [this](int error) { errors.push_back(error); }, [this](bool ok) { connects.push_back(ok); });
    }

    void ConnectTcp() {
        // Cleared so that a second connection waits for its own result and not for an earlier one.
        // That result may also be a failure.
        connects.clear();
        Create(peer.Address());
        session->Start();
        peer.Accept();
        Until([&] { return !connects.empty(); });
    }

    void Until(const std::function<bool()>& done) {
        // A condition that already holds costs no frame.
        if (done()) return;
        StepUntil([&] {
            entity.Update();
            return done();
        });
    }

    // Hands out the errors in order, each once, and waits if none is left.
    int NextError() {
        Until([&] { return errors.size() > errorsTaken_; });
        return errors[errorsTaken_++];
    }

    void SendRaw(std::string_view payload) const {
        Engine::MemoryStream stream;
        stream.Write(Engine::AsBytes(payload));
        session->Send(stream);
    }

    /// Bytes in which no short run repeats.
    static std::string Pattern(std::size_t size) {
        std::string bytes(size, '\0');
        // 251 is prime, so the pattern does not line up with buffer sizes that are powers of two:
        // byte 256 is 5, not 0.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
        return bytes;
    }

    NetMessage::NetEntity& entity = NetMessage::NetEntity::Instance();
    std::shared_ptr<NetMessage::GameNetworkComponent> network;
    std::shared_ptr<NetMessage::Session> session;
    Peer peer{[this](const std::function<bool()>& done) { Until(done); }};
    std::vector<std::string> payloads;
    std::vector<int> errors;
    std::vector<bool> connects;

private:
    std::size_t errorsTaken_ = 0;
};

}  // namespace Testing
