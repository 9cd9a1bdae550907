#pragma once

#include <algorithm>
#include <istream>
#include <ranges>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/fields.h"
#include "engine/base/text.h"
#include "engine/net/message_fields.h"
#include "framework/core/logs/log.h"

namespace Utils {

/// Writes a value out field by field, for a developer to read. A generated message, or a game message by its body,
/// shows the fields of its .proto, and one without a body, such as the answer of a closed session, its properties.
/// One dump at a time on each thread.
class Dumper {
public:
    /// An object that is met again inside itself shows as <Name>{...}.
    template <class T>
    static std::string DumpAsString(T&& obj, std::string hint = {}) {
        Dumper dumper(std::move(hint));
        if constexpr (std::derived_from<std::remove_cvref_t<T>, std::istream>) {
            dumper.DoDump(StreamToBytes(obj));
        } else {
            dumper.DoDump(obj);
        }
        return std::move(dumper.text_);
    }

    /// As many bytes as the whole stream has, filled from its position, which stays where it is.
    static Engine::Bytes StreamToBytes(std::istream& stream);

private:
    using Identity = std::pair<const void*, const std::type_info*>;

    explicit Dumper(std::string hint) : text_(std::move(hint)) {}

    template <class T>
    void DoDump(const T& obj) {
        if (Engine::IsNull(obj)) {
            text_ += "null,";
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            text_ += "\"" + Engine::ValidUtf8(Engine::ToText(obj)) + "\", ";
        } else if constexpr (std::ranges::random_access_range<T>) {
            text_ += '[';
            for (const auto& item : obj) DoDump(item);
            text_ += ']';
        } else if constexpr (Engine::Nullable<T>) {
            DoDump(*obj);
        } else if constexpr (std::derived_from<T, google::protobuf::MessageLite>) {
            DumpMessage(obj);
        } else if constexpr (requires {
                                 { obj.Body() } -> std::same_as<const google::protobuf::MessageLite&>;
                             }) {
            if constexpr (requires { obj.Type() == nullptr; }) {
                // A game message of no type has no body, and refuses to give one.
                if (obj.Type() == nullptr) return DumpProperties(obj);
            }
            DumpMessage(obj.Body());
        } else if constexpr (Engine::HasFields<T>) {
            DumpFields(obj);
        } else {
            if (!std::is_trivially_copyable_v<T>) {
                Framework::Log::Debug().W("unsupport type: " + Engine::FullTypeName(typeid(T)));
            }
            text_ += Engine::ToText(obj) + ", ";
        }
    }

    template <class T>
    void DumpFields(const T& obj) {
        text_ += "<" + Engine::TypeName(typeid(obj)) + ">{";
        const Identity identity(&obj, &typeid(T));
        if (std::ranges::count(open_, identity) != 0) {
            text_ += "...";
        } else {
            open_.push_back(identity);
            Engine::ForEachField<T>([&](std::string_view name, auto member) {
                text_.append(name).append(":");
                DoDump(obj.*member);
            });
            open_.pop_back();
        }
        text_ += '}';
    }

    /// The properties that a request or a response has besides its body.
    template <class T>
    void DumpProperties(const T& obj) {
        text_ += "<" + Engine::TypeName(typeid(obj)) + ">{";
        if constexpr (requires { obj.Error(); }) {
            text_ += "Error:";
            DoDump(obj.Error());
        }
        if constexpr (requires { obj.Message(); }) {
            text_ += "Message:";
            DoDump(obj.Message());
        }
        if constexpr (requires { obj.RpcId(); }) {
            text_ += "RpcId:";
            DoDump(obj.RpcId());
        }
        text_ += '}';
    }

    void DumpMessage(const google::protobuf::MessageLite& message);
    void DumpMessage(const Engine::Proto::MessageFields& message);
    void DumpValue(const Engine::Proto::FieldValue& value);

    std::string text_;
    std::vector<Identity> open_;
};

}  // namespace Utils
