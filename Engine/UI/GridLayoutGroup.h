#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// Lays children out in equal cells, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    static void DeclareFields(FieldList<GridLayoutGroup>& fields);

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    glm::vec2 PreferredSize() const override;

private:
    glm::ivec2 ColumnsAndRows(int count) const;
};

} // namespace Engine
