#pragma once

#include "engine/ui/visuals/image.h"

/// Draws nothing, and takes the pointer over its whole rectangle.
class EmptyForRaycast : public Engine::Graphic {
protected:
    void PopulateMesh(Engine::Mesh&) override {}
};

/// An image that never builds a mesh, for where an image is needed and nothing should show.
class AlphaImage : public Engine::Image {
protected:
    void Rebuild() override {}
};
