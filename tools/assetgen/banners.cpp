/*
 * Draws the town-name ribbons for both sides on a canvas from NewKeyedCanvas and returns it passed
 * through FlattenToKey. The two swallow tails go down first, then the arched band over them, then
 * the name at the largest size that fits. BannerTownText turns a 1-based city number into an entry
 * of kCityPlaces.
 */
#include "tools/assetgen/banners.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/keyed_picture.h"

#include "engine/scenarios/city_list.h"

namespace corvel {
namespace {

// The six colours fill in declaration order: ribbon, ribbonDark, edge, text, tail1, tail2.
struct BannerColours {
    QColor ribbon, ribbonDark, edge, text, tail1, tail2;
};

const BannerColours kFrenchBanner{{36, 62, 150},   {20, 36, 96},  {222, 184, 70},
                                  {255, 255, 255}, {36, 62, 150}, {200, 36, 36}};
const BannerColours kAustrianBanner{{246, 234, 196}, {196, 178, 128}, {24, 22, 20},
                                    {16, 14, 12},    {22, 22, 22},    {236, 190, 30}};

// One swallow-tailed end of the ribbon, folded behind the band.
QPainterPath Tail(bool left) {
    // x0 is each tail's outer tip (3 on the left, 146 on the right) and dir points inward, so the
    // two tails mirror each other, with the notch 8 pixels in at y 29.
    const double x0 = left ? 3 : 146, dir = left ? 1 : -1;
    QPainterPath tail(QPointF(x0 + dir * 18, 14));
    tail.lineTo(QPointF(x0, 16));
    tail.lineTo(QPointF(x0 + dir * 8, 29));
    tail.lineTo(QPointF(x0, 42));
    tail.lineTo(QPointF(x0 + dir * 18, 40));
    tail.closeSubpath();
    return tail;
}

}  // namespace

std::string_view BannerTownText(int city) {
    // City 1 reads element 0.
    return kCityPlaces.at(static_cast<std::size_t>(city - 1)).name;
}

QImage DrawBanner(std::string_view name, bool french) {
    const BannerColours& c = french ? kFrenchBanner : kAustrianBanner;
    QImage canvas = NewKeyedCanvas(kBannerWidth, kBannerHeight);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The tails are drawn before the band so that the band covers their inner ends.
    for (bool left : {true, false}) {
        // The stops at 0.499 and 0.5 make a hard split at y 28, with tail1 above it and tail2
        // below.
        QLinearGradient split(0, 14, 0, 42);
        split.setColorAt(0.0, c.tail1);
        split.setColorAt(0.499, c.tail1);
        split.setColorAt(0.5, c.tail2);
        split.setColorAt(1.0, c.tail2);
        p.setPen(QPen(c.edge.darker(130), 1.2));
        p.setBrush(split);
        p.drawPath(Tail(left));
    }
    // The band, gently arched like a scroll.
    QPainterPath band(QPointF(16, 9));
    band.quadTo(QPointF(74.5, 3), QPointF(133, 9));
    band.lineTo(QPointF(133, 38));
    band.quadTo(QPointF(74.5, 32), QPointF(16, 38));
    band.closeSubpath();
    QLinearGradient shade(0, 6, 0, 40);
    shade.setColorAt(0, c.ribbon.lighter(115));
    shade.setColorAt(0.55, c.ribbon);
    shade.setColorAt(1, c.ribbonDark);
    p.setPen(QPen(c.edge, 2.2));
    p.setBrush(shade);
    p.drawPath(band);

    QFont font("DejaVu Serif", 12, QFont::Bold);
    const QString text = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
    int pixels = 17;
    // Sizes from 17 down to 10 are tried, and the first whose width is at most 108 is kept,
    // leaving room inside the 113-wide text box. If no size fits, the loop ends with the font
    // still at 10 pixels.
    for (; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= 108) break;
    }
    p.setFont(font);
    const QRectF textBox(18, 6, 113, 29);
    // French banners get a dark copy of the text, one pixel down and right, under the white text
    // as a shadow.
    if (french) {
        p.setPen(QColor(10, 16, 40));
        p.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    }
    p.setPen(c.text);
    p.drawText(textBox, Qt::AlignCenter, text);
    p.end();
    return FlattenToKey(canvas);
}

}  // namespace corvel
