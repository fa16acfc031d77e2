#pragma once

#include "platform/math/Color.h"
#include "platform/ui/UIObject.h"

// A shape whose fill colour is set from code (colour swatches). Transparent parts of the colour
// show a checkerboard behind them.
class UIGraph : public UIObject {
public:
    explicit UIGraph(std::unique_ptr<Impl> impl);
    Color color() const;
    void SetColor(const Color& color);
};
