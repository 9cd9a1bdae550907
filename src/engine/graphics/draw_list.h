#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/graphics/batch.h"
#include "engine/graphics/property_block.h"
#include "engine/graphics/sorting_layer.h"

namespace Engine {

class Camera;

/// One batch at one place. Items are drawn by layer, then by order, then from far to near, then as they were added.
struct DrawItem {
    std::shared_ptr<const Batch> batch;
    Matrix4 toWorld{1};  ///< From the batch's space; for an overlay, to screen pixels from the bottom left.
    SortingLayer layer;
    int order = 0;
    std::shared_ptr<const PropertyBlock> properties;  ///< Optional: values that go before the materials' own.
};

/// All that a frame shows: a pass for each camera from the lowest depth up, then the overlay. The engine fills it in
/// the frame's drawing step, and the host draws it once the frame is over; it keeps alive whatever it names. Main
/// thread only.
class DrawList {
public:
    struct Entry : DrawItem {
        float distance = 0;
        std::size_t sequence = 0;
    };

    struct Pass {
        Ref<Camera> camera;  ///< Empty for the overlay.
        Matrix4 view;
        Matrix4 projection;
        std::optional<Color> clearColor;
        std::vector<Entry> items;
    };

    /// The list of the latest frame.
    static DrawList& Current();
    /// Raised in each frame's drawing step: the time to add items. Renderers need not listen.
    static Event<DrawList&>& Collecting();

    /// For every camera whose culling mask has the bit `objectLayer`.
    void AddToWorld(const DrawItem& item, int objectLayer = 0);
    /// For one camera alone; nothing is drawn when that one is not enabled.
    void AddToCamera(const DrawItem& item, const Camera& camera);
    /// Over all cameras. An item that is added after the drawing step lies over the rest, whatever its order.
    void AddOverlay(const DrawItem& item);

    std::span<const Pass> Passes() const { return passes_; }
    /// How many draw calls the frame takes.
    std::size_t DrawCount() const;

    /// For the frame loop.
    void Rebuild();

private:
    void BeginPasses();

    std::vector<Pass> passes_{1};
};

}  // namespace Engine
