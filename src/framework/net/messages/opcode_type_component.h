#pragma once

#include <unordered_map>

#include "engine/net/proto.h"
#include "framework/core/collections/double_map.h"
#include "framework/net/entity/component.h"

namespace NetMessage {

/// Which message class travels under which opcode. Main thread only.
class OpcodeTypeComponent : public Component, public IBuild<> {
public:
    void OnBuild() override;

    /// A class that has an opcode keeps it, which is logged. An opcode that is taken is logged and throws.
    void Register(std::int32_t opcode, Engine::MessageType type);

    /// 0 for a class that is not registered. The last class asked for is remembered, so that a burst of one class
    /// costs one lookup.
    std::int32_t GetOpcode(Engine::MessageType type) const {
        if (type != lastType_) lastOpcode_ = opcodeTypes_.GetKeyByValue(lastType_ = type);
        return lastOpcode_;
    }
    /// Null for an opcode that is not registered.
    Engine::MessageType GetType(std::int32_t opcode) const { return opcodeTypes_.GetValueByKey(opcode); }
    /// The one instance made when the opcode was registered; throws `KeyNotFoundError` for any other.
    Engine::ProtoMessage& GetInstance(std::int32_t opcode) const;

private:
    /// Remembers the answer for no class, which is 0 whatever the table holds.
    void ForgetLastLookup() {
        lastType_ = nullptr;
        lastOpcode_ = 0;
    }

    Utils::DoubleMap<std::int32_t, Engine::MessageType> opcodeTypes_;
    std::unordered_map<std::int32_t, std::shared_ptr<Engine::ProtoMessage>> typeMessages_;
    mutable Engine::MessageType lastType_ = nullptr;  ///< Forgotten whenever the table changes.
    mutable std::int32_t lastOpcode_ = 0;
};

}  // namespace NetMessage
