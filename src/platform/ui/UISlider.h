#pragma once

#include <memory>

#include "platform/ui/UIEvent.h"
#include "platform/ui/UIObject.h"

// A horizontal slider between min and max. onChanged fires when the user moves it (not when
// code sets it).
class UISlider : public UIObject {
public:
    explicit UISlider(std::unique_ptr<Impl> impl);
    ~UISlider() override;

    UIEvent<> onChanged;

    double value() const;
    // Clamped to min .. max.
    void SetValue(double value);
    double min() const;
    double max() const;
    void SetRange(double min, double max);

private:
    struct Relay;
    std::unique_ptr<Relay> relay_;
};
