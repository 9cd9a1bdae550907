#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. Objects keep their keys in order. Asking a value for what it is not throws `FormatError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr std::size_t kMaxDepth = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : value_(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : value_(static_cast<std::int64_t>(value)) {
        if (!std::in_range<std::int64_t>(value)) value_ = static_cast<std::uint64_t>(value);
    }
    /// Keeps the float as it was authored: 0.1f is written as 0.1.
    Json(float value);
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array items);
    Json(Object members);

    /// The one way to read JSON. Skips a byte-order mark and keeps the first of two equal keys. Throws `FormatError`
    /// for a malformed text and for nesting deeper than `kMaxDepth`.
    static Json Parse(std::string_view text);
    /// On one line, or with `indent` blanks a level. A real number always shows a fraction or an exponent.
    std::string Dump(int indent = 0) const;
    std::string ToString() const { return Dump(); }

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<std::int64_t>() || Is<std::uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Object>(); }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;  ///< Throws for a number beyond a float's range.
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// None unless this is a whole number, written without a fraction, that fits.
    template <std::integral Integer>
    std::optional<Integer> TryInteger() const {
        if (const auto* v = std::get_if<std::int64_t>(&value_); v && std::in_range<Integer>(*v)) return Integer(*v);
        if (const auto* v = std::get_if<std::uint64_t>(&value_); v && std::in_range<Integer>(*v)) return Integer(*v);
        return std::nullopt;
    }
    template <std::integral Integer = int>
    Integer AsInteger() const {
        if (const auto value = TryInteger<Integer>()) return *value;
        ThrowExpected("a whole number in range");
    }

    /// Null when the key is missing or this is no object. Takes time in proportion to the number of keys.
    const Json* Find(std::string_view key) const;
    /// Throws when the key is missing.
    const Json& At(std::string_view key) const;

    /// Replaces or appends a key; a null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// Appends an item; a null value becomes an array first.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    class Builder;
    class Writer;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& Get(const char* expected) const;
    [[noreturn]] void ThrowExpected(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> value_;
};

}  // namespace Engine
