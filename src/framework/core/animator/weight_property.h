/*
 * A component that is nothing but lists of shared pointers, one list for each kind of asset.
 * Holding the pointers is its whole effect: a shared asset can't be freed while an owner remains.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/media/audio_clip.h"
#include "engine/media/video_clip.h"
#include "engine/scene/component.h"

namespace Kavel {

/// Keeps assets loaded for as long as its object lives.
class WeightProperty : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Asset>> objs;
    std::vector<std::shared_ptr<Engine::Texture>> texture2Ds;
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::vector<std::shared_ptr<Engine::RenderTexture>> renderTextures;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<std::shared_ptr<Engine::Shader>> shaders;
    std::vector<std::shared_ptr<Engine::VideoClip>> videoClips;
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;

    // Names every list above again, so a list added to the class has to be added here to be
    // treated alike.
    KAVEL_FIELDS(WeightProperty, objs, texture2Ds, textures, sprites, renderTextures, materials, shaders, videoClips,
                 audioClips)
};

}  // namespace Kavel
