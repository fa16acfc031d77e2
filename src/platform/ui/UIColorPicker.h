#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIObject.h"

// The colour picker component (palette, RGBA sliders, hex field): one colour as four floats.
// onChanged fires on every user edit, not when code sets the colour.
class UIColorPicker : public UIObject {
public:
    explicit UIColorPicker(std::unique_ptr<Impl> impl);
    ~UIColorPicker() override;

    UIEvent<> onChanged;

    Color color() const;
    // Channels are clamped to 0..1.
    void SetColor(const Color& color);

private:
    struct Relay;
    std::unique_ptr<Relay> relay_;
};
