/*
 * Passes a texture to and from the TextureView that draws it. The view is looked up again on each
 * call, so nothing here can go stale when the item is deleted.
 */
#include "platform/ui/UILoader.h"

#include "platform/texture/Texture2D.h"
#include "platform/ui_qt/TextureView.h"
#include "platform/ui_qt/UIObjectImpl.h"

namespace {
// The loader item itself, or the TextureView inside a themed loader.
TextureView* viewOf(const UIObject::Impl& impl) {
    if (!impl.item) return nullptr;
    if (auto* view = qobject_cast<TextureView*>(impl.item.data())) return view;
    return impl.item->findChild<TextureView*>();
}
}  // namespace

UILoader::UILoader(std::unique_ptr<Impl> impl) : UIObject(std::move(impl), UIKind::Loader) {}

void UILoader::SetTexture(std::shared_ptr<Texture2D> texture) {
    // Without a view the texture is simply dropped; it is not kept for later.
    if (TextureView* view = viewOf(impl())) view->SetTexture(std::move(texture));
}

std::shared_ptr<Texture2D> UILoader::texture() const {
    TextureView* view = viewOf(impl());
    return view ? view->texture() : nullptr;
}
