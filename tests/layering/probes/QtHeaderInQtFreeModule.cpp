// Built only by the layering test, which expects this file to fail to compile: views3d is Qt-free,
// so the Qt-side header of the UI facade finds no Qt headers on its include path.
#include "platform/ui_qt/UiStage.h"
#include "views3d/CharacterModelLayout.h"
