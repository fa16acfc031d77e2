#pragma once

#include <QImage>
#include <QQuickItem>
#include <cstdint>
#include <memory>

class Texture2D;

// The QML item behind UILoader: draws a Texture2D with nearest-neighbour sampling (linear for a
// texture that asks for bilinear filtering), scaled to fit and centred, and re-reads the pixels when
// the texture's revision moved (its pixels changed).
class TextureView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString uiKind READ uiKind CONSTANT)
    Q_PROPERTY(bool grayed MEMBER grayed_ NOTIFY grayedChanged)
    Q_PROPERTY(bool hasTexture READ hasTexture NOTIFY textureChanged)
public:
    explicit TextureView(QQuickItem* parent = nullptr);
    ~TextureView() override;

    QString uiKind() const { return QStringLiteral("loader"); }
    bool hasTexture() const { return texture_ != nullptr; }

    void SetTexture(std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> texture() const { return texture_; }
    // The picture as drawn last (top row first), for checks.
    const QImage& image() const { return image_; }
    // The rectangle the picture occupies inside the item.
    QRectF pictureRect() const;

    // Picks up changed textures of every live view (once per UI frame).
    static void RefreshAll();
    void Refresh();

    // Top row first, RGBA8888, from the bottom-up texture rows.
    static QImage ToImage(const Texture2D& texture);

signals:
    void grayedChanged();
    void textureChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::shared_ptr<Texture2D> texture_;
    std::uint64_t shownRevision_ = 0;
    QImage image_;
    bool imageDirty_ = false;
    bool grayed_ = false;
};
