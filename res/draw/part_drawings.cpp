/*
 * Paints each part back to front: leads first, then the body over their ends, then the markings on
 * top. The capacitors have a fixed size and are centred in the box, while the resistor stretches
 * to fill its box. PartPainter borrows the caller's painter for the length of one drawing and puts
 * its state back when it goes out of scope. Text goes through drawReferenceText, so it follows the
 * same scaling rules as the rest of the page.
 */
#include "part_drawings.h"

#include <QPainterPath>

#include "reference_page.h"

namespace {

const QColor kLeadGrey(150, 150, 150);
const QColor kResistorBody(235, 205, 150);
const QColor kResistorLead(160, 70, 50);
constexpr int kLeadLength = 16;

// Shapes are smoothed; the text stays on the font's bitmaps.
class PartPainter {
public:
    // The save here pairs with the restore in the destructor, which also undoes the pens and
    // brushes set in between. Hence no copies: a second destructor would restore once too often.
    explicit PartPainter(QPainter& painter) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, true);
    }
    ~PartPainter() { painter_.restore(); }
    PartPainter(const PartPainter&) = delete;
    PartPainter& operator=(const PartPainter&) = delete;

    void lead(QPointF from, QPointF to, const QColor& colour = kLeadGrey) {
        // Flat caps end a lead exactly at its end points, so the lengths given are the lengths
        // seen.
        painter_.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(from, to);
    }
    void body(const QRectF& shape, qreal radius, const QColor& fill) {
        painter_.setPen(QPen(fill.darker(160), 1));
        painter_.setBrush(fill);
        painter_.drawRoundedRect(shape, radius, radius);
    }
    void disc(const QRectF& shape, const QColor& fill) {
        painter_.setPen(QPen(fill.darker(140), 1));
        painter_.setBrush(fill);
        painter_.drawEllipse(shape);
    }
    void marking(const QRectF& box, const QString& text, const QColor& colour) {
        drawReferenceText(painter_, box, Qt::AlignCenter, text, {kBodyText.pixelSize, kBodyText.bold, colour});
    }

private:
    QPainter& painter_;
};

// Top left of a part of `size` centred in `box`.
QPointF centred(const QRect& box, QSizeF size) {
    // For a box of 100 x 80 at the origin and a size of 38 x 62 this gives (31, 9). A box smaller
    // than the part gives a negative offset, and the part sticks out equally on both sides,
    // unclipped.
    return {box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2};
}

}  // namespace

void drawElectrolyticCapacitor(QPainter& painter, const QRect& box, const QString& value, const QString& voltage) {
    const QSizeF can(38, 46);
    // The leads count towards the height, 46 + 16 = 62, so can and leads are centred as one.
    const QPointF at = centred(box, QSizeF(can.width(), can.height() + kLeadLength));
    const QRectF body(at, can);
    PartPainter part(painter);
    const qreal plus = body.center().x() - 8, minus = body.center().x() + 8;
    part.lead({plus, body.bottom()}, {plus, body.bottom() + kLeadLength});
    part.lead({minus, body.bottom()}, {minus, body.bottom() + kLeadLength - 4});
    part.body(body, 3, QColor(20, 60, 200));
    // The pale stripe marks the negative side, as on the real part.
    const QRectF stripe(body.right() - 10, body.top() + 1, 9, body.height() - 2);
    // The stripe stops one unit short of the right, top and bottom edges, so that the can's
    // outline stays visible around it.
    painter.fillRect(stripe, QColor(150, 180, 245));
    for (int dash = 0; dash < 3; ++dash)
        painter.fillRect(QRectF(stripe.left() + 2, body.top() + 10 + dash * 12, 5, 2), QColor(20, 60, 200));
    // The stripe's width is taken off, so the text is centred on the dark part of the can: 38 - 9
    // = 29 units wide.
    const QRectF print(body.left(), body.top() + 6, body.width() - stripe.width(), 16);
    part.marking(print, value, Qt::white);
    part.marking(print.translated(0, 16), voltage, Qt::white);
    // The signs stand on the outer side of each lead, one unit clear of its stroke.
    part.marking(QRectF(plus - 14, body.bottom() + 2, 12, 14), QStringLiteral("+"), Qt::black);
    part.marking(QRectF(minus + 2, body.bottom() + 2, 12, 14), QStringLiteral("-"), Qt::black);
}

void drawFilmCapacitor(QPainter& painter, const QRect& box, const QString& marking) {
    const QSizeF block(52, 32);
    const QRectF body(centred(box, QSizeF(block.width(), block.height() + kLeadLength)), block);
    PartPainter part(painter);
    for (const qreal x : {body.center().x() - 12, body.center().x() + 12})
        part.lead({x, body.bottom()}, {x, body.bottom() + kLeadLength});
    part.body(body, 4, QColor(0, 140, 60));
    part.marking(body, marking, Qt::white);
}

void drawCeramicCapacitor(QPainter& painter, const QRect& box, const QString& value, const QString& voltage) {
    const QSizeF size(46, 40);
    const QRectF body(centred(box, QSizeF(size.width(), size.height() + kLeadLength - 4)), size);
    PartPainter part(painter);
    // The leads start 6 above the lowest point of the disc because its edge curves upwards: 8
    // units from the centre it is already about 1.25 higher. Starting at the bottom would leave a
    // gap; the disc, drawn next, hides the surplus.
    for (const qreal x : {body.center().x() - 8, body.center().x() + 8})
        part.lead({x, body.bottom() - 6}, {x, body.bottom() + kLeadLength - 4});
    part.disc(body, QColor(250, 150, 185));
    const QRectF upper(body.left(), body.top() + 5, body.width(), 15);
    part.marking(upper, value, Qt::black);
    part.marking(upper.translated(0, 15), voltage, Qt::black);
}

void drawAxialCapacitor(QPainter& painter, const QRect& box, const QString& marking) {
    const QSizeF size(72, 26);
    // Only the body is centred; the leads add 10 at each end, so the whole drawing takes 92 units
    // across.
    const QRectF body(centred(box, size), size);
    PartPainter part(painter);
    const qreal y = body.center().y();
    // Short leads: the body is as long as its marking and the picture is narrow.
    part.lead({body.left() - kLeadLength / 2 - 2, y}, {body.left(), y});
    part.lead({body.right(), y}, {body.right() + kLeadLength / 2 + 2, y});
    part.body(body, 8, QColor(140, 80, 35));
    part.marking(body, marking, Qt::white);
}

void drawResistor(QPainter& painter, const QRect& box, const std::vector<QColor>& bands) {
    PartPainter part(painter);
    // QRect::center() is a whole pixel, so half a pixel is added: a box from 0 with height 21
    // gives 10 + 0.5, its true middle. For the same reason right() needs + 1 below to reach the
    // box's edge.
    const qreal y = box.center().y() + 0.5;
    part.lead({qreal(box.left()), y}, {qreal(box.right() + 1), y}, kResistorLead);
    // The body swells at both ends over the caps, like a real film resistor.
    const QRectF body(box.left() + kLeadLength, box.top(), box.width() - 2 * kLeadLength, box.height());
    const qreal cap = body.height() * 0.9;
    QPainterPath shape;
    // The waist overlaps both caps. With the default odd-even rule the overlaps would become
    // holes.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(body.left(), body.top(), cap, body.height()), 5, 5);
    shape.addRoundedRect(QRectF(body.right() - cap, body.top(), cap, body.height()), 5, 5);
    shape.addRect(
        QRectF(body.left() + cap / 2, body.top() + body.height() * 0.15, body.width() - cap, body.height() * 0.7));
    // Merges the three pieces into one contour; otherwise the outline drawn at the end would also
    // show their inner edges.
    shape = shape.simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kResistorBody);
    painter.drawPath(shape);
    painter.save();
    // The bands are filled at full body height and cut to the shape here, so they follow the
    // narrower waist.
    painter.setClipPath(shape);
    // The value's bands stand together from the left, the tolerance band apart at the right.
    constexpr qreal kBandWidth = 5, kBandPitch = 9, kInset = 4;
    const qreal middleLeft = body.left() + cap + kInset, middleRight = body.right() - cap - kInset;
    // With four bands the first three start 0, 9 and 18 units after middleLeft, and the fourth
    // ends at middleRight. A single band counts as the last one and goes to the right; an empty
    // list leaves the body plain.
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const qreal x = band + 1 == bands.size() ? middleRight - kBandWidth : middleLeft + kBandPitch * qreal(band);
        painter.fillRect(QRectF(x, body.top(), kBandWidth, body.height()), bands[band]);
    }
    // The clip must go before the outline is drawn, or the outer half of its stroke would be cut
    // off. The outline has no brush, so it does not paint over the bands.
    painter.restore();
    painter.setPen(QPen(kResistorBody.darker(150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}
