#pragma once

#include <vector>

#include "engine/ui/visuals/image.h"

/// An image whose corners are moved. It is meant for the simple mode: in the others, every vertex after the third moves
/// with the lower right corner.
class UISkewImage : public Engine::Image {
public:
    KAVEL_FIELDS(UISkewImage, positions, offsetLeftButtom, offsetRightButtom, offsetLeftTop, offsetRightTop)

    /// The offsets as they were at creation: left top, right top, left bottom, right bottom. Nothing is drawn from it.
    const std::vector<Engine::Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Engine::Vector3> value) { positions = std::move(value); }

    const Engine::Vector3& OffsetLeftButtom() const { return offsetLeftButtom; }
    const Engine::Vector3& OffsetRightButtom() const { return offsetRightButtom; }
    const Engine::Vector3& OffsetLeftTop() const { return offsetLeftTop; }
    const Engine::Vector3& OffsetRightTop() const { return offsetRightTop; }
    void SetOffsetLeftButtom(const Engine::Vector3& value) { Set(offsetLeftButtom, value); }
    void SetOffsetRightButtom(const Engine::Vector3& value) { Set(offsetRightButtom, value); }
    void SetOffsetLeftTop(const Engine::Vector3& value) { Set(offsetLeftTop, value); }
    void SetOffsetRightTop(const Engine::Vector3& value) { Set(offsetRightTop, value); }

    /// The offset of a vertex.
    Engine::Vector3 GetOffsetVector(int index) const;

protected:
    void OnCreate() override;
    void PopulateMesh(Engine::Mesh& mesh) override;

private:
    void Set(Engine::Vector3& offset, const Engine::Vector3& value) {
        if (Assign(offset, value)) MarkAllDirty();
    }

    std::vector<Engine::Vector3> positions;
    Engine::Vector3 offsetLeftButtom{0}, offsetRightButtom{0}, offsetLeftTop{0}, offsetRightTop{0};
};
