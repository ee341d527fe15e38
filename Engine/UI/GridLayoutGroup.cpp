/*
 * Arranges children in equal cells, filling each row before starting the next. ColumnsAndRows
 * picks the grid from the constraint and the child count, and both PreferredSize and Arrange rely
 * on it, so the reported size and the actual placing agree on the number of columns.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(GridLayoutGroup)

void GridLayoutGroup::DeclareFields(FieldList<GridLayoutGroup>& fields) {
    LayoutGroup::DeclareFields(fields);
    fields.Add("cellSize", &GridLayoutGroup::cellSize)
        .Add("spacing", &GridLayoutGroup::spacing)
        .Add("constraint", &GridLayoutGroup::constraint)
        .Add("constraintCount", &GridLayoutGroup::constraintCount);
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(int count) const {
    int columns = 1;
    int fixed = std::max(1, constraintCount);
    // Fixed rows round the columns up so that all children fit: 7 children in 3 rows need (7 + 2)
    // / 3 = 3 columns.
    if (constraint == Constraint::FixedColumnCount) columns = fixed;
    else if (constraint == Constraint::FixedRowCount) columns = std::max(1, (count + fixed - 1) / fixed);
    else {
        float width = InnerRect().width;
        // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing:
        // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small constant keeps
        // rounding from losing an exact fit.
        columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    // At least one column remains even without children, which keeps the divisions by the column
    // count valid.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    int rows = constraint == Constraint::FixedRowCount ? fixed : (count + columns - 1) / columns;
    return {columns, std::max(rows, 1)};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    int count = int(LayoutChildren().size());
    glm::ivec2 grid = ColumnsAndRows(count);
    if (count == 0) grid = {0, 0};
    auto span = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f; };
    // A flexible grid derives its columns from its width, so it reports its present width instead
    // of asking for another.
    float width = constraint == Constraint::Flexible ? Self().Size().x - padding.left - padding.right
                                                     : span(grid.x, cellSize.x, spacing.x);
    return {width + padding.left + padding.right, span(grid.y, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    glm::ivec2 grid = ColumnsAndRows(int(children.size()));
    int usedColumns = std::min(grid.x, int(children.size()));
    // Counts the rows really filled, since a fixed row count may exceed them: 4 children in 3
    // fixed rows make 2 columns and fill 2 rows.
    int usedRows = (int(children.size()) + grid.x - 1) / grid.x;
    glm::vec2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                    usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    Rect inner = InnerRect();
    glm::vec2 align = Alignment();
    glm::vec2 start(padding.left + (inner.width - block.x) * align.x, padding.top + (inner.height - block.y) * align.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int column = int(i) % grid.x, row = int(i) / grid.x;
        glm::vec2 offset = start + glm::vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        Place(*children[i], offset, cellSize);
    }
}

} // namespace Engine
