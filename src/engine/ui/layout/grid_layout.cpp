/*
 * Places children in equal cells, one axis per call. `Shape` turns the number of cells into
 * columns and rows, on which both measuring and arranging build. A flexible grid takes its columns
 * from the width of the rectangle, so its height is right only once the width is settled.
 */
#include "engine/ui/layout/grid_layout.h"

namespace Engine {

KAVEL_REGISTER(GridLayout)

Vector2Int GridLayout::Shape(int cells) const {
    if (cells == 0) return {0, 0};
    int perLine = ConstraintCount();
    if (constraint_ == GridConstraint::Flexible) {
        const float pitch = cellSize_.x + spacing_.x;
        // The last cell needs no spacing after it, so one is added to the room: 320 with cells of
        // 100 and spacing of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a
        // column.
        perLine = pitch > 0 ? FloorToInt((Room(Axis::Horizontal).length + spacing_.x + 0.001f) / pitch) : cells;
    }
    perLine = Clamp(perLine, 1, cells);
    // Rounds up: 7 cells at 3 per line take 3 lines.
    const int lines = (cells + perLine - 1) / perLine;
    return constraint_ == GridConstraint::FixedRowCount ? Vector2Int(lines, perLine) : Vector2Int(perLine, lines);
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    const int lane = static_cast<int>(axis);
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize_[lane] + spacing_[lane]) - spacing_[lane];
}

LayoutSize GridLayout::Measure(Axis axis) {
    const int cells = static_cast<int>(FindMembers().size());
    const auto padded = [&](int count) { return LengthOf(count, axis) + GetPadding().Total(axis); };
    // The width is still open here, so one column is the minimum and a roughly square grid is
    // preferred: 3 columns for 7 cells.
    if (axis == Axis::Horizontal && constraint_ == GridConstraint::Flexible) {
        return {padded(1), padded(CeilToInt(std::sqrt(cells)))};
    }
    const float length = padded(Shape(cells)[static_cast<int>(axis)]);
    return {length, length};
}

void GridLayout::ArrangeMembers(const Members& members, Axis axis) {
    const int lane = static_cast<int>(axis);
    const Vector2Int shape = Shape(static_cast<int>(members.size()));
    const LayoutSpan room = Room(axis);
    const float start = room.start + (room.length - LengthOf(shape[lane], axis)) * SpareBefore(axis);
    for (int i = 0; i < std::ssize(members); ++i) {
        // Whole-number division is intended: with 3 rows, child 4 goes to column 1, row 1.
        const Vector2 cell = constraint_ == GridConstraint::FixedRowCount ? Vector2(i / shape.y, i % shape.y)
                                                                          : Vector2(i % shape.x, i / shape.x);
        Place(*members[i], axis, {start + cell[lane] * (cellSize_[lane] + spacing_[lane]), cellSize_[lane]});
    }
}

}  // namespace Engine
