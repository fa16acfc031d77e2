/*
 * Keeps a QImage copy of a Texture2D and shows it through a scene graph image node. SetTexture and
 * Refresh copy the pixels, set imageDirty_ and ask for a repaint; updatePaintNode later uploads
 * the copy and clears the flag. The stored revision lets Refresh skip a texture whose pixels have
 * not changed.
 */
#include "platform/ui_qt/TextureView.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSet>
#include <cstring>

#include "platform/texture/Texture2D.h"

namespace {
// The set is never deleted, so a view destroyed late in program exit can still take itself out of
// it.
QSet<TextureView*>& liveViews() {
    static QSet<TextureView*>* views = new QSet<TextureView*>;
    return *views;
}
}  // namespace

TextureView::TextureView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    liveViews().insert(this);
}

TextureView::~TextureView() {
    liveViews().remove(this);
}

QImage TextureView::ToImage(const Texture2D& texture) {
    const int w = texture.width();
    const int h = texture.height();
    const QImage::Format format =
        texture.format() == TextureFormat::RGBA32 ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    QImage image(w, h, format);
    // QImage pads its rows to a multiple of 4 bytes, while the texture rows are read without gaps.
    // Three RGB pixels fill 9 bytes of a 12-byte image row, so the copy must go row by row.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * texture.bytesPerPixel();
    // Texture rows run bottom-up, image rows top-down.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(h - 1 - y), texture.data() + static_cast<std::size_t>(y) * rowBytes,
                    rowBytes);
    return image;
}

void TextureView::SetTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    shownRevision_ = texture_ ? texture_->revision() : 0;
    image_ = texture_ ? ToImage(*texture_) : QImage();
    imageDirty_ = true;
    emit textureChanged();
    update();
}

void TextureView::Refresh() {
    if (!texture_ || texture_->revision() == shownRevision_) return;
    shownRevision_ = texture_->revision();
    image_ = ToImage(*texture_);
    imageDirty_ = true;
    update();
}

void TextureView::RefreshAll() {
    for (TextureView* view : liveViews()) view->Refresh();
}

QRectF TextureView::pictureRect() const {
    if (image_.isNull() || width() <= 0 || height() <= 0) return {};
    // The smaller ratio keeps the whole picture inside the item. A 64x32 image in a 200x200 item
    // gets scale 3.125, so it is drawn 200x100 with 50 above and below.
    const double scale = std::min(width() / image_.width(), height() / image_.height());
    const double w = image_.width() * scale;
    const double h = image_.height() * scale;
    return {(width() - w) / 2.0, (height() - h) / 2.0, w, h};
}

void TextureView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* TextureView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (image_.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // A new node has no texture yet, so the image must be uploaded even if the flag was
        // already cleared for an earlier node.
        imageDirty_ = true;
    }
    if (imageDirty_) {
        node->setTexture(window()->createTextureFromImage(image_));
        imageDirty_ = false;
    }
    // Skins keep crisp texels; a texture asking for smooth scaling (a clip's frames) gets it.
    const bool smooth = texture_ && texture_->filterMode() == FilterMode::Bilinear;
    node->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(pictureRect());
    return node;
}
