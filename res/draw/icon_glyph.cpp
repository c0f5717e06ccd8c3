#include "icon_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor kGlyphRed(255, 0, 0);
const QColor kShadowRed(128, 0, 0);
constexpr int kLargestUnsmoothedSide = 32;

// The strokes of 电 as WenQuanYi Zen Hei draws it, measured from its outline in
// units where the character is 436 wide and 447 high: a box split in four, the
// stem through it, and the stem's foot turning right into an upward hook.
struct Band {
    double first;
    double last;
};
constexpr double kGlyphWidth = 436;
constexpr double kGlyphHeight = 447;
constexpr Band kLeftLeg{0, 35}, kStem{157.5, 191.7}, kRightLeg{324.8, 359.1}, kHook{403, 436};
constexpr Band kTopBar{71.7, 99.8}, kMiddleBar{177.2, 205.3}, kBottomBar{284.1, 312.7}, kFoot{415.3, 446.7};
constexpr double kLegsEnd = 359.1;
constexpr double kHookTop = 320.6;
constexpr double kHookLean = 12;  // the hook's top stands this far right of its foot
constexpr double kFootOuterRadius = 50, kFootInnerRadius = 20, kHookOuterRadius = 30, kHookInnerRadius = 25;
constexpr double kSmallestOuterRadius = 2.5;  // pixels
// Heavier than the outline's 28 to 35: thin strokes get lost beside the
// shadow at small sizes.
constexpr double kStrokeWeight = 40;

// Design units to pixels; strokes get a whole number of pixels and keep their centre.
class Grid {
public:
    Grid(double left, double top, double pixelsPerUnit)
        : left_(left),
          top_(top),
          scale_(pixelsPerUnit),
          stroke_(std::max(1, int(std::lround(kStrokeWeight * pixelsPerUnit)))) {}

    double y(double units) const { return std::round(top_ + units * scale_); }
    double length(double units) const { return units * scale_; }
    Band columns(Band band) const { return snap(left_, band); }
    Band rows(Band band) const { return snap(top_, band); }

private:
    Band snap(double origin, Band band) const {
        const double first = std::round(origin + (band.first + band.last) / 2 * scale_ - stroke_ / 2.0);
        return {first, first + stroke_};
    }

    double left_;
    double top_;
    double scale_;
    int stroke_;
};

QPainterPath glyph(const Grid& grid, bool smooth) {
    const Band left = grid.columns(kLeftLeg), stem = grid.columns(kStem), right = grid.columns(kRightLeg),
               hook = grid.columns(kHook);
    const Band top = grid.rows(kTopBar), middle = grid.rows(kMiddleBar), bottom = grid.rows(kBottomBar),
               foot = grid.rows(kFoot);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Band bar : {top, middle, bottom})
        path.addRect(QRectF(QPointF(left.first, bar.first), QPointF(right.last, bar.last)));
    const double legsEnd = grid.y(kLegsEnd);
    for (const Band leg : {left, right})
        path.addRect(QRectF(QPointF(leg.first, top.first), QPointF(leg.last, legsEnd)));

    // The stem, its foot and the hook as one outline, clockwise like the boxes above.
    const double lean = smooth ? grid.length(kHookLean) : 0;
    const double hookTop = grid.y(kHookTop);
    // An outer bend rounds off at least its corner pixel: at 16 pixels that
    // keeps the hook's shadow off the icon's corner, and the bend reads as one.
    const double footOuter = std::max(kSmallestOuterRadius, grid.length(kFootOuterRadius));
    const double hookOuter = std::max(kSmallestOuterRadius, grid.length(kHookOuterRadius));
    const double footInner = grid.length(kFootInnerRadius), hookInner = grid.length(kHookInnerRadius);
    path.moveTo(stem.first, grid.y(0));
    path.lineTo(stem.last, grid.y(0));
    path.lineTo(stem.last, foot.first - footInner);
    path.quadTo(stem.last, foot.first, stem.last + footInner, foot.first);
    path.lineTo(hook.first - hookInner, foot.first);
    path.quadTo(hook.first, foot.first, hook.first, foot.first - hookInner);
    path.lineTo(hook.first + lean, hookTop);
    path.lineTo(hook.last + lean, hookTop);
    path.lineTo(hook.last, foot.last - hookOuter);
    path.quadTo(hook.last, foot.last, hook.last - hookOuter, foot.last);
    path.lineTo(stem.first + footOuter, foot.last);
    path.quadTo(stem.first, foot.last, stem.first, foot.last - footOuter);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage drawProgramIconAt(int side) {
    const bool smooth = side > kLargestUnsmoothedSide;
    const int margin = side / 32;
    const int shadow = std::max(1, int(std::lround(side / 32.0)));
    const double height = side - 2 * margin - shadow;
    const double width = height * kGlyphWidth / kGlyphHeight;
    const Grid grid((side - shadow - width) / 2, margin, height / kGlyphHeight);
    const QPainterPath path = glyph(grid, smooth);

    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path.translated(shadow, shadow), kShadowRed);
    painter.fillPath(path, kGlyphRed);
    return icon;
}
