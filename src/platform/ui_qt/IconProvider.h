#pragma once

#include <QQuickImageProvider>

// Our line icons in any colour: "image://icon/brush?color=1B1F2A" draws
// qrc:/icons/brush.svg with every stroke and fill of "#FFFFFF" replaced by the colour, at the
// requested size, so a selected tool shows a dark icon on amber without a second icon set. The
// strokes (2 units of the 48-unit canvas) grow to one pixel where the icon is drawn smaller than
// 24 pixels.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
