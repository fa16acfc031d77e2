#pragma once

#include <memory>

#include "platform/ui/UIObject.h"

class Texture2D;

// A picture area that shows a Texture2D with crisp (nearest-neighbour) pixels, or smoothly when the
// texture's filter mode is bilinear, scaled to fit and centred. It keeps the texture alive while shown and
// picks up pixel changes when the texture's change counter moves (checked once per UI frame).
class UILoader : public UIObject {
public:
    explicit UILoader(std::unique_ptr<Impl> impl);
    void SetTexture(std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> texture() const;
};
