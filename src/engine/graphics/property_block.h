#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// The name of a shader property, looked up once. Keep one where a property is set every frame. Main thread only.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *name_; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* name_;
};

/// Values of shader properties. Integers are kept as floats and colours as vectors. Reading a property that is not set,
/// or is of another kind, gives zero, the identity matrix or no texture.
class PropertyBlock {
public:
    using Value = std::variant<float, Vector4, Matrix4, std::shared_ptr<Texture>>;
    struct Entry {
        PropertyId id;
        Value value;
    };

    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetInt(PropertyId id, int value) { Set(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, const Vector4& value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, Vector4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
    void Set(PropertyId id, Value value);

    float GetFloat(PropertyId id) const { return Get(id, 0.f); }
    int GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }
    Vector4 GetVector(PropertyId id) const { return Get(id, Vector4(0)); }
    Color GetColor(PropertyId id) const;
    Matrix4 GetMatrix(PropertyId id) const { return Get(id, Matrix4(1)); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const { return Get(id, std::shared_ptr<Texture>()); }

    /// Null when the property is not set.
    const Value* Find(PropertyId id) const;
    std::span<const Entry> Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }

    /// Sets the keys of an object. A value's form gives its kind: a number; a colour or four numbers; sixteen numbers,
    /// column by column; a texture's location or null.
    void Read(const Json& json, ReadContext& context);

private:
    template <class T>
    T Get(PropertyId id, T fallback) const {
        const T* value = std::get_if<T>(Find(id));
        return value != nullptr ? *value : fallback;
    }

    std::vector<Entry> entries_;
};

}  // namespace Engine
