// A grid layout: rows and columns follow from the number of children and the fit rule, and
// fitted cells share the container's size.
#pragma once

#include "engine/widgets.hpp"

namespace dawn::game {

class flexibleGrid : public LayoutGroup {
  public:
    enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    Vec2 cellSize;
    Vec2 spacing;
    bool fitX = false;
    bool fitY = false;

    // The whole layout happens here; the other three steps do nothing.
    void calculate_layout_input_horizontal() override;
};

}  // namespace dawn::game
