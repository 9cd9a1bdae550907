/*
 * Fills and empties the two tables behind the opcodes, one of message classes and one of ready
 * instances. Whatever changes them first drops the remembered lookup.
 */
#include "framework/net/messages/opcode_type_component.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"

using namespace Engine;

namespace NetMessage {

void OpcodeTypeComponent::OnBuild() {
    ForgetLastLookup();
    opcodeTypes_.Clear();
    typeMessages_.clear();
}

void OpcodeTypeComponent::Register(std::int32_t opcode, MessageType type) {
    // A class looked up before it was registered has 0 remembered, which would hide its new
    // opcode.
    ForgetLastLookup();
    opcodeTypes_.Add(opcode, type);
    if (!typeMessages_.emplace(opcode, Proto::New(type)).second) {
        throw ArgumentError(Format("The opcode {0} is registered already", opcode), "opcode");
    }
}

ProtoMessage& OpcodeTypeComponent::GetInstance(std::int32_t opcode) const {
    const auto found = typeMessages_.find(opcode);
    if (found == typeMessages_.end()) throw KeyNotFoundError(Format("The opcode {0} is not registered", opcode));
    return *found->second;
}

}  // namespace NetMessage
