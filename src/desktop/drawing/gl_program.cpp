/*
 * Turns an engine shader into a linked GL program by wrapping its code in fixed GLSL. Declarations
 * writes the shared head, the channels and a uniform per shader property; the shader's own code
 * follows, and a fixed main() that calls it comes last. Attach compiles one stage, and the
 * constructor links the two and looks up the uniform locations that drawing needs. A stage that
 * fails to compile is reported only after linking, in the same ContentError.
 */
#include "desktop/drawing/gl_program.h"

#include <array>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Desktop {
namespace {

// The text starts right after the bracket because GLSL ES wants #version on the first line. With
// the same default precisions in both stages, the uniforms they share match, which linking
// requires.
constexpr std::string_view kCommon = R"(#version 300 es
precision highp float;
precision highp int;
uniform float time;
)";

// "varying" stands for "out" in the vertex stage and for "in" in the fragment stage.
constexpr std::string_view kChannels = R"(
varying vec3 localPosition, worldPosition, normal;
varying vec4 tangent, color, uv0, uv1, uv2, uv3;
)";

// worldPosition is set before vertex() so that the shader can read it, and again afterwards. A
// change to localPosition therefore moves the vertex, while a change to worldPosition is
// overwritten.
constexpr std::string_view kVertexMain = R"(
layout(location = 0) in vec3 kavelPosition;
layout(location = 1) in vec3 kavelNormal;
layout(location = 2) in vec4 kavelTangent;
layout(location = 3) in vec4 kavelColor;
layout(location = 4) in vec4 kavelUv0;
layout(location = 5) in vec4 kavelUv1;
layout(location = 6) in vec4 kavelUv2;
layout(location = 7) in vec4 kavelUv3;
uniform mat4 kavelToWorld, kavelToScreen;
void main() {
    localPosition = kavelPosition;
    worldPosition = (kavelToWorld * vec4(localPosition, 1.0)).xyz;
    normal = kavelNormal;
    tangent = kavelTangent;
    color = kavelColor;
    uv0 = kavelUv0;
    uv1 = kavelUv1;
    uv2 = kavelUv2;
    uv3 = kavelUv3;
    vertex();
    worldPosition = (kavelToWorld * vec4(localPosition, 1.0)).xyz;
    gl_Position = kavelToScreen * vec4(worldPosition, 1.0);
}
)";

// The clip rectangle is in local coordinates, with its lowest corner in xy and its highest in zw.
// A pixel exactly on an edge is kept.
constexpr std::string_view kFragmentMain = R"(
uniform vec4 kavelClip;
out vec4 kavelPixel;
void main() {
    kavelPixel = shade();
    if (any(lessThan(localPosition.xy, kavelClip.xy)) || any(greaterThan(localPosition.xy, kavelClip.zw))) discard;
}
)";

std::string Declarations(const Shader& shader, std::string_view direction) {
    constexpr std::array kTypes = {"float", "vec4", "mat4", "sampler2D"};
    std::string text = std::string(kCommon) + Replace(kChannels, "varying", direction);
    for (const auto& [id, value] : shader.Properties().Entries()) {
        // The index of the value's kind picks the GLSL type, so kTypes must keep the order of the
        // variant's alternatives.
        text += Format("uniform {0} {1};\n", kTypes[value.index()], id.Name());
    }
    return text;
}

/// Returns the compiler's messages when it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = "";
    if (compiled == GL_FALSE) glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It stays for as long as the program does.
    return log;
}

}  // namespace

GlProgram::GlProgram(const Shader& shader) : name(glCreateProgram()) {
    const std::string vertexCode = shader.VertexCode().empty() ? "void vertex() {}" : shader.VertexCode();
    std::string messages = Attach(name, GL_VERTEX_SHADER, Declarations(shader, "out") + vertexCode += kVertexMain);
    messages += Attach(name, GL_FRAGMENT_SHADER, Declarations(shader, "in") + shader.FragmentCode() += kFragmentMain);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[2048] = "";
        glGetProgramInfoLog(name, sizeof(log), nullptr, log);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(name);
        throw ContentError(
            Format("The shader '{0}' does not compile: {1}", shader.Name(), Trim(messages.empty() ? log : messages)));
    }

    toWorld = glGetUniformLocation(name, "kavelToWorld");
    toScreen = glGetUniformLocation(name, "kavelToScreen");
    clip = glGetUniformLocation(name, "kavelClip");
    time = glGetUniformLocation(name, "time");
    for (const auto& property : shader.Properties().Entries()) {
        // A property that the linked program does not use gets -1 but keeps its place, because
        // Painter::SetProperties walks this list and the shader's properties in step.
        properties.push_back(glGetUniformLocation(name, property.id.Name().c_str()));
    }
}

}  // namespace Desktop
