#pragma once
// A tall reference picture laid out like a printed page: text, tables and
// drawings are added from the top down, in a Ming face at 12 px. Whatever does
// not fit the page is reported when saving, so nothing is silently cut off.
// The page is laid out in the pixels of its normal size and drawn at a whole
// scale, so that its twin for screens of twice the density shows the same
// layout with text drawn for its own pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TextStyle {
    int pixelSize = 12;
    bool bold = false;
    QColor colour = Qt::black;
};

inline const TextStyle kBodyText{};
inline const TextStyle kBoldText{12, true, Qt::black};
inline const TextStyle kHeadingText{14, true, Qt::black};

// AR PL UMing CN carries hand-tuned bitmaps up to 16 px, which is why it is
// drawn without smoothing: the outlines alone blur at these sizes.
QFont referenceFont(const TextStyle& style, int scale = 1);
bool referenceFontInstalled();

// Text in `box`, given in the painter's coordinates, drawn in a font of the
// painter's scale: an enlarged 12 px glyph would be as blocky as its bitmap.
void drawReferenceText(QPainter& painter, const QRectF& box, int alignment, const QString& text,
                       const TextStyle& style);

struct Table {
    enum Heads { FirstRow, FirstColumn };
    Heads heads = FirstRow;  // which cells stand on grey
    std::vector<int> columnWidths;
    std::vector<QStringList> rows;
};

class ReferencePage {
public:
    static constexpr int kMargin = 10;
    static constexpr int kLeading = 5;  // between the lines of a paragraph
    static constexpr int kIndent = 12;  // one character of body text

    ReferencePage(QSize size, int scale);

    // Draws in the page's own pixels, whatever its scale.
    QPainter& painter() { return painter_; }
    int left() const { return kMargin; }
    int right() const { return size_.width() - kMargin; }
    int top() const { return top_; }
    void skip(int pixels) { top_ += pixels; }

    // Takes the next line's box, from `indent` to the right margin, and moves below it.
    QRect takeLine(const TextStyle& style = kBodyText, int indent = 0);
    // Takes a box of the full picture width, margins included.
    QRect takeBand(int height);

    void text(const QRect& box, int alignment, const QString& text, const TextStyle& style = kBodyText);
    void line(const QString& text, const TextStyle& style = kBodyText, int indent = 0);
    void centredLine(const QString& text, const TextStyle& style);
    // Breaks `text` into lines between `indent` and `rightEdge` (the right margin when 0).
    void paragraph(const QString& text, int indent = 0, int rightEdge = 0);
    // Centred between the margins; cells are centred in their columns.
    void table(const Table& table, int rowHeight);

    // Returns false, saying why on stderr, if anything ran past the page.
    bool save(const QString& path);

private:
    void check(bool fits, const QString& what);

    QSize size_;
    int scale_;
    QImage image_;
    QPainter painter_;
    int top_ = kMargin;
    QString overflow_;
};

// Draws the page with `content` at its size into `<name>.jpg` and at twice its
// size into `<name>@2x.jpg`. Returns false if the font is missing, anything
// runs past the page or a file cannot be written.
bool saveReferencePictures(QSize size, const QString& folder, const QString& name,
                           const std::function<void(ReferencePage&)>& content);
