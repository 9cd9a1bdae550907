#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"

/// Gives the image on its object a copy of its material and, if the shader is "UI/ChannelNoise", mirrors the properties
/// in fields that an animation can drive: they are read in the first frame, and written in each later one.
/// Main thread only.
class QieBianMaterial : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;
    Engine::Color _Color;
    float _StencilComp = 0;
    float _Stencil = 0;
    float _StencilOp = 0;
    float _StencilWriteMask = 0;
    float _StencilReadMask = 0;
    float _ColorMask = 0;
    bool _UseUIAlphaClip = false;
    float _NoiseStrength = 0;
    float _NoiseSeed = 0;
    int _Segment = 0;
    bool isInit = false;  ///< Whether the fields have been read.
    std::shared_ptr<Engine::Material> SampleMat;

    KAVEL_FIELDS(QieBianMaterial, mat, _Color, _StencilComp, _Stencil, _StencilOp, _StencilWriteMask, _StencilReadMask,
                 _ColorMask, _UseUIAlphaClip, _NoiseStrength, _NoiseSeed, _Segment, isInit, SampleMat)

private:
    void Start() override;
    void Update() override;
};
