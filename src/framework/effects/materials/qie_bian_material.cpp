/*
 * Binds fields to material properties by name. `Update` walks the component's registered fields,
 * and the overloads of `Read` and `Write` pick the material call that fits each field's type.
 */
#include "framework/effects/materials/qie_bian_material.h"

#include "engine/base/application.h"
#include "engine/ui/visuals/image.h"

using namespace Engine;

namespace {

void Read(const Material& from, PropertyId id, Color& field) { field = from.GetColor(id); }
void Read(const Material& from, PropertyId id, float& field) { field = from.GetFloat(id); }
void Read(const Material& from, PropertyId id, int& field) { field = from.GetInt(id); }
void Read(const Material& from, PropertyId id, bool& field) { field = from.GetFloat(id) > 0; }

void Write(Material& to, PropertyId id, Color field) { to.SetColor(id, field); }
void Write(Material& to, PropertyId id, float field) { to.SetFloat(id, field); }
// Also takes the bool field, which is promoted to int as 0 or 1.
void Write(Material& to, PropertyId id, int field) { to.SetInt(id, field); }

}  // namespace

KAVEL_REGISTER(QieBianMaterial)

void QieBianMaterial::Start() {
    Image& image = *GetComponent<Image>();
    // Outside play no copy is made, so the fields then drive the image's own material.
    if (Application::IsPlaying()) image.SetMaterial(image.MaterialForRendering()->Copy());
    mat = image.MaterialForRendering();
}

void QieBianMaterial::Update() {
    if (!mat || mat->GetShader()->Name() != "UI/ChannelNoise") return;
    // Yields the old flag: false reads and true writes. It stays unset until the shader matches.
    const bool writing = std::exchange(isInit, true);
    // The fields that begin with an underscore are named after their properties.
    auto mirror = [&](std::string_view name, auto member) {
        // Drops fields without a fitting `Read`, such as the material pointers, at compile time;
        // `isInit` does fit, and is kept out by the underscore test.
        if constexpr (requires { Read(*mat, name, this->*member); }) {
            if (name.starts_with('_')) writing ? Write(*mat, name, this->*member) : Read(*mat, name, this->*member);
        }
    };
    VisitOwnFields(mirror);
}
