#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "engine/graphics/shader.h"

namespace Desktop {

/// A shader compiled for the current GL context, with the locations of its uniforms.
class GlProgram {
public:
    /// Throws a `ContentError` with the compiler's messages.
    explicit GlProgram(const Engine::Shader& shader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name); }

    GLuint name = 0;
    GLint toWorld = -1;
    GLint toScreen = -1;
    GLint clip = -1;
    GLint time = -1;
    std::vector<GLint> properties;  ///< In the order of the shader's properties.
};

}  // namespace Desktop
