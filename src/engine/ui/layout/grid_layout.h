#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
KAVEL_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Children in equal cells from the top left: row by row, or column by column when the number of rows is fixed.
class GridLayout : public LayoutGroup {
public:
    KAVEL_FIELDS(GridLayout, cellSize_, spacing_, constraint_, constraintCount_)

    Vector2 CellSize() const { return cellSize_; }
    Vector2 Spacing() const { return spacing_; }
    GridConstraint Constraint() const { return constraint_; }
    /// At least 1.
    int ConstraintCount() const { return std::max(constraintCount_, 1); }
    void SetCellSize(Vector2 value) { Set(cellSize_, value); }
    void SetSpacing(Vector2 value) { Set(spacing_, value); }
    void SetConstraint(GridConstraint value) { Set(constraint_, value); }
    void SetConstraintCount(int value) { Set(constraintCount_, value); }

    LayoutSize Measure(Axis axis) override;

private:
    void ArrangeMembers(const Members& members, Axis axis) override;
    /// The columns and rows that so many cells take.
    Vector2Int Shape(int cells) const;
    float LengthOf(int cells, Axis axis) const;

    Vector2 cellSize_{100};
    Vector2 spacing_{0};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
