// The pictures of the power and capacitor pages: worked values beside the
// fields, several lines each.

#include "mono_picture.h"
#include "pictures.h"

namespace {

// The literals are narrow strings, so they are read as UTF-8 to keep the Ω whole. Each call gives
// exactly two cells, and the column widths are measured over all such rows together.
PictureLine powerRow(const char* power, const char* resistance) {
    return columns({{plain(QString::fromUtf8(power))}, {plain(QString::fromUtf8(resistance))}});
}

}  // namespace

// Each resistance is 220² = 48400 divided by the power: 48400 / 25 = 1936, 48400 / 60 ≈ 806.7. A
// new row needs its value worked out by hand.
bool drawPowerTable(const QString& folder) {
    const std::vector<PictureLine> lines = {
        centred(
            {italic(QStringLiteral("P")), plain(QStringLiteral(" = ")),
             fraction({italic(QStringLiteral("U")), superscript(QStringLiteral("2"))}, {italic(QStringLiteral("R"))})}),
        centred({bold(QStringLiteral("220V下阻值:"))}),
        rule(),
        powerRow("25 W", "1936 Ω"),
        powerRow("60 W", "806.7 Ω"),
        powerRow("100W", "484 Ω"),
        powerRow("200W", "242 Ω"),
        powerRow("500W", "96.8 Ω"),
        powerRow("1 KW", "48.4 Ω"),
    };
    // The twin is drawn at 218 x 366, and both sizes share one text size.
    return saveMonoPictures(lines, {109, 183}, folder, QStringLiteral("power_table"));
}

bool drawCapacitorExample(const QString& folder) {
    const std::vector<PictureLine> lines = {
        centred({plain(QStringLiteral("示例:"))}),
        centred({plain(QStringLiteral("104: 10×10")), superscript(QStringLiteral("4")),
                 plain(QStringLiteral(" pf = 0.1 uf"))}),
        centred({plain(QStringLiteral("332: 33×10")), superscript(QStringLiteral("2")),
                 plain(QStringLiteral(" pf = 3300 pf"))}),
    };
    return saveMonoPictures(lines, {198, 65}, folder, QStringLiteral("capacitor_example"));
}
