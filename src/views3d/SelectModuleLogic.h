#pragma once

#include <memory>

#include "views3d/SkinModelView.h"

class EditorViewHost;

// The display model of the model-choice window: shows a skin with the "select" materials, so the
// editable models are not touched. Paints nothing, has no grid and no part visibility.
class SelectModuleLogic : public SkinModelView {
public:
    SelectModuleLogic() : SkinModelView(MaterialFamily::Select) {}

    EditorViewHost* mainControl = nullptr;

    // Shows a 64- or 128-pixel skin; other widths show nothing new.
    void setTextureSkin(std::shared_ptr<Texture2D> texture);

protected:
    void Start() override;
};
