/*
 * Maps the two drop-down indexes and the model to an editor and a template name.
 */
#include "library/TemplateChoice.h"

#include "common/ConfigString.h"

std::string TemplateChoice::TemplateName(bool isSteve, int sizeIndex) {
    return std::string(isSteve ? "steve" : "alex") + (sizeIndex != 0 ? "_128" : "_64");
}

TemplateChoice::Outcome TemplateChoice::For(int drawIndex, int sizeIndex, bool isSteve) {
    // This range check keeps the cast to Editor below valid, and a missing editor is reported
    // before a missing size.
    if (drawIndex < 0 || drawIndex > 2) return {std::nullopt, {}, ConfigString::SELECTED_DRAW_MODE};
    if (sizeIndex < 0) return {std::nullopt, {}, ConfigString::SELECTED_SKIN_SIZE};
    return {static_cast<Editor>(drawIndex), TemplateName(isSteve, sizeIndex), ""};
}
