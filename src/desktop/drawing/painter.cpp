/*
 * Draws the passes of a draw list in order, straight to whatever framebuffer is bound. Paint
 * prepares the target and hands the items to PaintItem, which issues one GL call per draw of the
 * item's batch after SetProperties has filled the shader's uniforms. Capture runs the same Paint
 * with a framebuffer of its own bound and then reads the pixels back. GL objects come from the
 * cache, which lives as long as the painter.
 */
#include "desktop/drawing/painter.h"

#include <cfloat>

#include "desktop/drawing/gl_cache.h"
#include "engine/async/time.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"

using namespace Engine;

namespace Desktop {
namespace {

/// The screen stays opaque: only a clear writes its alpha.
void SetBlend(BlendMode mode) {
    // The last two factors, zero for the source and one for the target, keep the target's alpha in
    // every mode.
    const auto set = [](GLenum source, GLenum target) { glBlendFuncSeparate(source, target, GL_ZERO, GL_ONE); };
    switch (mode) {
        case BlendMode::Alpha:
            // With a source alpha of 0.25, the result is a quarter of the source plus three
            // quarters of what is there.
            return set(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied:
            return set(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive:
            return set(GL_SRC_ALPHA, GL_ONE);
        case BlendMode::Multiply:
            return set(GL_DST_COLOR, GL_ZERO);
        case BlendMode::Opaque:
            return set(GL_ONE, GL_ZERO);
    }
}

void Clear(Color color) {
    // The colour's own alpha is ignored, so that the target starts out opaque.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The value in the first block that has one of the kind that the shader declares.
const PropertyBlock::Value& Resolve(const PropertyBlock::Entry& declared,
                                    std::initializer_list<const PropertyBlock*> blocks) {
    // Earlier blocks win, and a null block is skipped. So is a value of another kind than the
    // declared one: the GLSL uniform has the declared type, and setting it with the wrong
    // glUniform call would be a GL error.
    for (const PropertyBlock* block : blocks) {
        const PropertyBlock::Value* value = block != nullptr ? block->Find(declared.id) : nullptr;
        if (value != nullptr && value->index() == declared.value.index()) return *value;
    }
    return declared.value;
}

}  // namespace

Painter::Painter() : cache_(std::make_unique<GlCache>()), white_(Texture::Solid({255, 255, 255, 255})) {}
// Defined here because the header only declares GlCache, and unique_ptr needs the whole type to
// delete it.
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list, Vector2Int size) {
    cache_->DropUnused();
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    Clear(Color::Black());
    for (const DrawList::Pass& pass : list.Passes()) {
        // glClear ignores the viewport, so this wipes what earlier passes drew. A pass without a
        // clear colour draws on top of them.
        if (pass.clearColor) Clear(*pass.clearColor);
        const Matrix4 toScreen = pass.projection * pass.view;
        for (const DrawItem& item : pass.items) PaintItem(item, toScreen);
    }
}

Screenshot Painter::Capture(const DrawList& list, Vector2Int size) {
    // Declared before the framebuffer, so it is destroyed after it. Both also go when an exception
    // leaves this method.
    const GlRenderbuffer image;
    const GlFramebuffer target;  // Deleting it binds the window again.
    glBindRenderbuffer(GL_RENDERBUFFER, image);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, image);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw NotSupportedError(Format("The graphics device can't draw {0} by {1} pixels", size.x, size.y));
    }

    Paint(list, size);
    Screenshot screenshot{size.x, size.y, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
    // Rows arrive bottom first, as Screenshot keeps them. Four bytes a pixel make each row a
    // multiple of GL's default pack alignment of 4, so no padding comes between rows.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, screenshot.pixels.data());
    return screenshot;
}

void Painter::PaintItem(const DrawItem& item, const Matrix4& toScreen) {
    cache_->Bind(item.batch);
    for (const auto& [state, firstIndex, indexCount] : item.batch->Draws()) {
        const Material& material = *(state.material ? state.material : Material::Default());
        const GlProgram* program = cache_->Program(*material.GetShader());
        // Without a program only this draw is left out; the rest of the batch still appears.
        if (program == nullptr) continue;

        glUseProgram(program->name);
        glUniformMatrix4fv(program->toWorld, 1, GL_FALSE, &item.toWorld[0][0]);
        glUniformMatrix4fv(program->toScreen, 1, GL_FALSE, &toScreen[0][0]);
        // Uniforms keep their values between draws, so a draw without a clip must set limits that
        // let everything through, or it would inherit the last rectangle.
        const Vector2 clipMin = state.clip ? state.clip->Min() : Vector2(-FLT_MAX);
        const Vector2 clipMax = state.clip ? state.clip->Max() : Vector2(FLT_MAX);
        glUniform4f(program->clip, clipMin.x, clipMin.y, clipMax.x, clipMax.y);
        glUniform1f(program->time, static_cast<float>(Time::Now()));
        SetProperties(*program, material, state, item.properties.get());
        SetBlend(material.GetShader()->Blend());
        // The "pointer" is a byte offset into the bound index buffer: a first index of 6 gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    }
}

void Painter::SetProperties(const GlProgram& program, const Material& material, const DrawState& state,
                            const PropertyBlock* overrides) {
    // The program must already be in use, since glUniform calls act on the current one.
    static const PropertyId kMainTexture("_MainTex");
    GLint unit = 0;
    auto nextLocation = program.properties.begin();
    for (const auto& declared : material.GetShader()->Properties().Entries()) {
        // The iterator moves on before the check below, or a skipped property would shift the
        // locations of those after it.
        const GLint location = *nextLocation++;
        if (location < 0) continue;
        const PropertyBlock::Value& value = Resolve(declared, {overrides, &material});
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* vector = std::get_if<Vector4>(&value)) {
            glUniform4fv(location, 1, &(*vector)[0]);
        } else if (const auto* matrix = std::get_if<Matrix4>(&value)) {
            glUniformMatrix4fv(location, 1, GL_FALSE, &(*matrix)[0][0]);
        } else {
            // The batch's own texture takes precedence over both the overrides and the material,
            // but only for this property.
            const bool fromBatch = declared.id == kMainTexture && state.texture;
            const auto& texture = fromBatch ? state.texture : std::get<std::shared_ptr<Texture>>(value);
            // The unit is made active first because Bind attaches to the active one. Two textures
            // in use get units 0 and 1; unused ones take none.
            glActiveTexture(GL_TEXTURE0 + unit);
            cache_->Bind(texture ? *texture : *white_);
            glUniform1i(location, unit++);
        }
    }
}

}  // namespace Desktop
