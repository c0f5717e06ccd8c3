// The program icon: the character 电 in bright red with a dark-red shadow.

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "icon_file.h"
#include "pictures.h"

namespace {

constexpr int kSide = 32;
const QRgb kGlyphRed = qRgb(255, 0, 0);
const QRgb kShadowRed = qRgb(128, 0, 0);
constexpr int kShadowOffset = 1;

// Coverage of the character, thresholded: the icon has no partial transparency.
QImage glyphMask() {
  QImage mask(kSide, kSide, QImage::Format_Grayscale8);
  mask.fill(0);
  QFont font(QStringLiteral("WenQuanYi Zen Hei"));
  font.setPixelSize(29);
  QPainterPath path;
  path.addText(0, 0, font, QStringLiteral("电"));
  // Centre the character, leaving room for the shadow at the bottom right.
  const QRectF box = path.boundingRect();
  const qreal room = kSide - kShadowOffset;
  path.translate((room - box.width()) / 2 - box.left(), (room - box.height()) / 2 - box.top());
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::white, 1.0));
  painter.setBrush(Qt::white);
  painter.drawPath(path);
  return mask;
}

bool covered(const QImage& mask, int x, int y) {
  return x >= 0 && y >= 0 && x < kSide && y < kSide && qGray(mask.pixel(x, y)) >= 128;
}

}  // namespace

bool drawProgramIcon(const QString& folder) {
  if (QFontInfo(QFont(QStringLiteral("WenQuanYi Zen Hei"))).family() != QStringLiteral("WenQuanYi Zen Hei"))
    return false;
  const QImage mask = glyphMask();
  QImage icon(kSide, kSide, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      if (covered(mask, x, y))
        icon.setPixel(x, y, kGlyphRed);
      else if (covered(mask, x - kShadowOffset, y - kShadowOffset))
        icon.setPixel(x, y, kShadowRed);
    }
  return writeIcon16(icon, QDir(folder).filePath(QStringLiteral("quenlor.ico")));
}
