/*
 * Forwards pixel writes, Apply and whole-image reads to a texture after a null check, so callers
 * may pass no texture.
 */
#include "engine/SkinElement.h"

void SkinElement::SetColor(Texture2D* skinData, int x, int y, const Color& color) {
    if (skinData == nullptr) return;
    skinData->SetPixel(x, y, color);
}

void SkinElement::Apply(Texture2D* skinData) {
    if (skinData == nullptr) return;
    skinData->Apply();
}

std::vector<Color32> SkinElement::GetRawData(const Texture2D* skinData) {
    if (skinData == nullptr) return {};
    return skinData->GetPixels32();
}
