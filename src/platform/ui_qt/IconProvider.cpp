#include "platform/ui_qt/IconProvider.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <algorithm>

namespace {
// Our icons are drawn on a 48-unit canvas with 2-unit strokes.
constexpr double kCanvasUnits = 48.0;
constexpr double kStroke = 2.0;
const QByteArray kStrokeAttribute = QByteArrayLiteral("stroke-width=\"2\"");

// The stroke of an icon drawn at `size` pixels: 2 units, and never thinner than one pixel, so an
// icon shown small keeps every stroke.
QByteArray strokeAttribute(QSize size) {
    const double pixelsPerUnit = std::min(size.width(), size.height()) / kCanvasUnits;
    const double units = std::max(kStroke, 1.0 / std::max(pixelsPerUnit, 1e-6));
    return QByteArrayLiteral("stroke-width=\"") + QByteArray::number(units, 'f', 3) + '"';
}

// The transparency checkerboard inside a circle (round swatches): eight cells across.
QImage roundChecker(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, size.width(), size.height()));
    painter.setClipPath(circle);
    const double cell = size.width() / 8.0;
    for (int y = 0; y * cell < size.height(); ++y)
        for (int x = 0; x < 8; ++x)
            painter.fillRect(QRectF(x * cell, y * cell, cell, cell),
                             (x + y) % 2 ? QColor(0xD9, 0xDC, 0xE3) : QColor(0xF4, 0xF5, 0xF8));
    return image;
}
}  // namespace

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const int split = id.indexOf(QLatin1Char('?'));
    const QString name = split < 0 ? id : id.left(split);
    const QUrlQuery query(split < 0 ? QString() : id.mid(split + 1));
    // Six hex digits without '#' (a '#' would start the URL's fragment); anything else is white.
    QString color = query.queryItemValue(QStringLiteral("color"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    color = hex.match(color).hasMatch() ? QLatin1Char('#') + color : QStringLiteral("#FFFFFF");
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(48, 48);
    if (size) *size = target;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (name == QStringLiteral("checker_round")) return roundChecker(target);
    // Icon names are plain words; anything else draws nothing.
    for (QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return image;
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return image;
    QByteArray svg = file.readAll();
    svg.replace("#FFFFFF", color.toLatin1());
    svg.replace(kStrokeAttribute, strokeAttribute(target));
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
