#pragma once
// A tall reference picture laid out like a printed page: text, tables and
// drawings are added from the top down, in a Ming face at 12 px. Whatever does
// not fit the page is reported when saving, so nothing is silently cut off.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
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
QFont referenceFont(const TextStyle& style);
bool referenceFontInstalled();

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
  static constexpr int kIndent = 12;   // one character of body text

  ReferencePage(int width, int height);

  QPainter& painter() { return painter_; }
  int left() const { return kMargin; }
  int right() const { return image_.width() - kMargin; }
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

  QImage image_;
  QPainter painter_;
  int top_ = kMargin;
  QString overflow_;
};
