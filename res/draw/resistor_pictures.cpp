// The resistors of the colour-code page, drawn pixel by pixel in three colours
// and nothing between them: the program shows the white as transparent, where a
// smoothed edge would leave a fringe.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <vector>

#include "pictures.h"

namespace {

const QColor kBackground(255, 255, 255);
const QColor kResistor(128, 128, 64);
const QColor kBand(192, 192, 192);
constexpr int kOutlineThickness = 5;
constexpr QSize kBandSize(22, 32);

// From the first to the last pixel, both included, as the drawing was measured.
QRect pixels(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// At 100 %.
struct Resistor {
    QSize size;
    QRect body;  // outer edges of the outline
    QRect leftLead;
    QRect rightLead;
    std::vector<int> bandLefts;
    int bandTop;
};

QRect scaled(const QRect& rect, int scale) {
    return {rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale};
}

// Clears the pixels of the bar's far end that lie outside a half circle across it.
void roundEnd(QImage& image, const QRect& lead, bool endIsLeft) {
    const double radius = lead.height() / 2.0;
    for (int column = 0; column < lead.height() / 2; ++column) {
        const int x = endIsLeft ? lead.left() + column : lead.right() - column;
        for (int row = 0; row < lead.height(); ++row) {
            const double dx = column + 0.5 - radius;
            const double dy = row + 0.5 - radius;
            if (dx * dx + dy * dy > radius * radius) image.setPixelColor(x, lead.top() + row, kBackground);
        }
    }
}

QImage draw(const Resistor& resistor, int scale) {
    QImage image(resistor.size * scale, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    const QRect body = scaled(resistor.body, scale);
    const int outline = kOutlineThickness * scale;
    painter.fillRect(body, kResistor);
    painter.fillRect(body.adjusted(outline, outline, -outline, -outline), kBackground);
    const QRect leftLead = scaled(resistor.leftLead, scale);
    const QRect rightLead = scaled(resistor.rightLead, scale);
    painter.fillRect(leftLead, kResistor);
    painter.fillRect(rightLead, kResistor);
    for (const int left : resistor.bandLefts)
        painter.fillRect(scaled(QRect(QPoint(left, resistor.bandTop), kBandSize), scale), kBand);
    painter.end();
    roundEnd(image, leftLead, true);
    roundEnd(image, rightLead, false);
    return image;
}

bool save(const Resistor& resistor, const QString& folder, const QString& name) {
    const QDir dir(folder);
    // Qt writes pictures without alpha as 24-bit bitmaps.
    return draw(resistor, 1).save(dir.filePath(name + QStringLiteral(".bmp")), "BMP") &&
           draw(resistor, 2).save(dir.filePath(name + QStringLiteral("@2x.bmp")), "BMP");
}

}  // namespace

bool drawFourBandResistor(const QString& folder) {
    const Resistor resistor = {
        {285, 45},
        pixels(38, 1, 246, 42),
        pixels(1, 19, 42, 23),
        pixels(242, 18, 281, 22),
        // The tolerance band stands apart from the other three.
        {56, 95, 133, 209},
        6,
    };
    return save(resistor, folder, QStringLiteral("resistor_four_band"));
}

bool drawFiveBandResistor(const QString& folder) {
    const Resistor resistor = {
        {284, 47}, pixels(38, 2, 246, 43), pixels(1, 20, 42, 24), pixels(242, 19, 281, 23), {56, 95, 133, 171, 209}, 7,
    };
    return save(resistor, folder, QStringLiteral("resistor_five_band"));
}
