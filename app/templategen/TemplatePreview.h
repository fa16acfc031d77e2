#pragma once

#include "platform/texture/Texture2D.h"

// A picture for checking a template by eye: the skin enlarged on a checkerboard, and the character
// seen flat from the front, its right side, the back and its left side, overlay over base.
class TemplatePreview {
public:
    TemplatePreview() = delete;
    static Texture2D Draw(const Texture2D& skin, bool isSteve);
};
