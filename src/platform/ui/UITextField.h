/*
 * Adds reading and writing of a label's text to the common UIObject calls.
 */
#pragma once

#include <string>

#include "platform/ui/UIObject.h"

// A text label.
class UITextField : public UIObject {
public:
    explicit UITextField(std::unique_ptr<Impl> impl);
    std::string text() const;
    void SetText(const std::string& text);
};
