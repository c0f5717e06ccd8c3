// A second baseline: the empty window showing the same glyphs as the main
// window's first view, the tab row and the SG3525 page's texts in the same
// font, so that the one-time cost of the font database and of those glyphs
// shows apart from the program's own.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QWidget>

namespace {

struct PlacedText {
    const char* text;
    QPoint at;
};

// The tab captions along the tab row, then the page's captions, labels,
// chosen units and button texts where the page shows them.
const PlacedText kFirstViewTexts[] = {
    {"SG3525", {12, 6}},    {"TL494", {80, 6}},   {"漆包线计算器", {132, 6}},   {"功率计算器", {235, 6}},
    {"电阻", {320, 6}},     {"电容", {368, 6}},   {"关于", {415, 6}},           {" 参数 ", {20, 30}},
    {"RT电阻:", {20, 65}},  {"千欧", {170, 65}},  {"RD电阻:", {20, 102}},       {"欧", {170, 102}},
    {"CT电容:", {20, 139}}, {"纳法", {170, 139}}, {"RC频率(KHZ):", {100, 205}}, {"输出频率(KHZ):", {88, 235}},
    {"计算", {160, 285}},   {"重填", {288, 285}},
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(487, 317);
    // The program's page font: "宋体" 12 px, which it draws with this face.
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(12);
    window.setFont(font);
    for (const PlacedText& placed : kFirstViewTexts) {
        auto* label = new QLabel(QString::fromUtf8(placed.text), &window);
        label->move(placed.at);
    }
    window.show();
    return app.exec();
}
