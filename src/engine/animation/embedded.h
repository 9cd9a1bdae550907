#pragma once

#include <memory>

#include "engine/base/type_registry.h"

namespace Engine {

/// An object of a registered class that is written inside an asset's file: its class under "type", beside its fields.
template <std::derived_from<Object> Base>
struct Embedded {
    std::shared_ptr<Base> object;

    void Read(const Json& json, ReadContext& context) {
        const std::string& name = json.At("type").AsString();
        const TypeInfo* type = Types::Find(name, typeid(Base));
        if (type == nullptr) context.Fail(Format("There is no {0} called '{1}'", TypeName(typeid(Base)), name));
        object = type->Create<Base>();
        type->ReadFields(*object, json, context);
    }
};

}  // namespace Engine
