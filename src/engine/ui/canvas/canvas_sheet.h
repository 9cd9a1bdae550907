#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/batch.h"
#include "engine/ui/canvas/canvases.h"

namespace Engine {

/// What the canvases, groups and masks above a graphic come to.
struct Surroundings {
    std::optional<Rect> clip;  ///< In the sheet's space.
    float alpha = 1;
    int channels = 0;
    bool blocksPointer = true;

    bool operator==(const Surroundings&) const = default;
};

/// The graphics that one sorting root draws, in order, and the batch that they make. Internal to the canvases, which
/// list it anew after any change of structure: that keeps its pointers good.
class CanvasSheet {
public:
    explicit CanvasSheet(Canvas& canvas) : canvas_(canvas) {}

    Canvas& GetCanvas() const { return canvas_; }
    const std::shared_ptr<Batch>& GetBatch() const { return batch_; }

    /// Listing the same graphics again leaves the batch as it is. `scope` is an index into the surroundings.
    void BeginListing() { listed_ = 0; }
    void List(Graphic& graphic, int scope);
    void EndListing();

    /// Refills the batch if anything in it has changed, and says whether it did.
    bool Refresh(std::span<const Surroundings> surroundings);
    /// Appends the hits, the uppermost first.
    void Raycast(Vector2 screenPoint, std::span<const Surroundings> surroundings, std::vector<RaycastHit>& hits) const;

private:
    struct Entry {
        Graphic* graphic;
        const RectTransform* rect;
        int scope;
        // As they were batched:
        std::uint32_t place = 0;
        std::uint64_t look = 0;
    };

    bool IsCurrent(std::span<const Surroundings> surroundings) const;
    void AddToBatch(const Entry& entry, const Surroundings& around);

    Canvas& canvas_;
    std::vector<Entry> entries_;
    std::vector<Surroundings> batchedIn_;  ///< One for each entry.
    Matrix4 toSheet_;
    std::size_t listed_ = 0;
    bool relisted_ = false;
    std::shared_ptr<Batch> batch_ = std::make_shared<Batch>();
};

}  // namespace Engine
