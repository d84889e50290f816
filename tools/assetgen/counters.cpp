/*
 * Draws the map counters on a 64 by 64 area and returns them with file paths under
 * graphics/counters/. Each counter starts as a white image and gets the nation's shaded body and
 * frame from DrawBody, then the parts for its kind: a corner flag, a badge and an arm sign for
 * units, a flag on a staff for headquarters, or a wagon or depot for supply. Flag layouts are
 * chosen by comparing the Colours reference with the addresses of kFrance and kSweden, so callers
 * must pass those constants themselves, never copies.
 */
#include "tools/assetgen/counters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include <numbers>

#include "tools/assetgen/asset_list.h"

namespace corvel {
namespace {

enum class Arm { Infantry, Cavalry, Artillery, Engineers };

// What sets a kind apart beyond its arm.
enum class Mark { None, Guard, Light, Heavy, Grenadier, Landwehr };

// A stripe3 left as a default QColor is invalid, which DrawCornerFlag and HeadquartersCounter read
// as a two-band flag.
struct Colours {
    QColor body;     // light enough for black text
    QColor trim;     // border
    QColor stripe1;  // the two colours of the small flag in the top-right corner
    QColor stripe2;
    QColor stripe3;  // third colour, or invalid for two
};

const Colours kFrance{
    {134, 168, 232}, {24, 40, 110}, {30, 60, 170}, {250, 250, 250}, {210, 40, 40}};
const Colours kBavaria{{176, 214, 242}, {40, 80, 130}, {90, 160, 225}, {250, 250, 250}, {}};
const Colours kAustria{{238, 234, 222}, {40, 36, 30}, {20, 20, 20}, {240, 200, 40}, {}};
const Colours kRussia{{146, 192, 124}, {26, 70, 30}, {250, 250, 250}, {40, 70, 180}, {200, 40, 40}};
const Colours kPrussia{{70, 82, 118}, {10, 12, 20}, {20, 20, 20}, {250, 250, 250}, {}};
const Colours kSweden{{96, 140, 210}, {20, 40, 90}, {40, 90, 190}, {250, 210, 30}, {}};

constexpr double kPi = std::numbers::pi;
const QColor kGold(214, 170, 40);
const QColor kInk(18, 18, 18);

// The body: the nation's colour, lit from the top left, with a thin frame.
void DrawBody(QPainter& p, const Colours& c, bool guardFrame) {
    // The gradient runs from corner to corner, making the body lighter at the top left and darker
    // at the bottom right.
    QLinearGradient light(0, 0, 64, 64);
    light.setColorAt(0, c.body.lighter(112));
    light.setColorAt(1, c.body.darker(108));
    p.fillRect(0, 0, 64, 64, light);
    p.setBrush(Qt::NoBrush);
    // The gold guard frame, 3 pixels wide and inset 1.5, sits just inside the 1-pixel trim drawn
    // after it. The half-pixel offsets put the trim on pixel centres.
    if (guardFrame) {
        p.setPen(QPen(kGold, 3.0));
        p.drawRect(QRectF(1.5, 1.5, 61, 61));
    }
    p.setPen(QPen(c.trim, 1.0));
    p.drawRect(QRectF(0.5, 0.5, 63, 63));
}

// A small flag in the top-right corner, clear of the corps name at the top left: France's
// tricolour upright, Sweden's cross, the others in horizontal bands.
void DrawCornerFlag(QPainter& p, const Colours& c) {
    // The flag spans x 45 to 60 and y 4 to 14.
    const QRectF flag(45, 4, 15, 10);
    // This is an identity test, so only the kSweden object itself gets the cross. The crossbar, at
    // 3.75 with a height of 2.5, is centred in the 10-pixel height, while the upright bar sits 4
    // pixels from the hoist.
    if (&c == &kSweden) {
        p.fillRect(flag, c.stripe1);
        p.fillRect(QRectF(flag.left() + 4, flag.top(), 2.5, flag.height()), c.stripe2);
        p.fillRect(QRectF(flag.left(), flag.top() + 3.75, flag.width(), 2.5), c.stripe2);
    } else {
        // Only kFrance gets upright strips; the rest get horizontal bands, two or three depending
        // on whether stripe3 is valid. On this 15 by 10 flag, French strips are 5 wide and
        // Austrian bands 5 high.
        const bool upright = &c == &kFrance;
        const int n = c.stripe3.isValid() ? 3 : 2;
        const QColor colours[] = {c.stripe1, c.stripe2, c.stripe3};
        for (int i = 0; i < n; ++i) {
            const QRectF part = upright ? QRectF(flag.left() + flag.width() * i / n, flag.top(),
                                                 flag.width() / n, flag.height())
                                        : QRectF(flag.left(), flag.top() + flag.height() * i / n,
                                                 flag.width(), flag.height() / n);
            p.fillRect(part, colours[i]);
        }
    }
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(flag);
}

// Bavarian lozenges in place of the flag, for the French allies.
void DrawLozengeFlag(QPainter& p) {
    const QRectF flag(45, 4, 15, 10);
    p.fillRect(flag, QColor(250, 250, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 215));
    // The lozenges form two rows of four diamonds, 3.8 pixels apart, with the second row shifted
    // half a step; each diamond is 3.8 wide and 5 tall.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            const QPointF m(flag.left() + 2 + i * 3.8 + (j % 2) * 1.9, flag.top() + 2.5 + j * 5);
            p.drawPolygon(QPolygonF{m + QPointF(0, -2.5), m + QPointF(1.9, 0), m + QPointF(0, 2.5),
                                    m + QPointF(-1.9, 0)});
        }
    }
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(flag);
}

// The unit box with the arm's sign, between the text places.
const QRectF kBox(6, 19, 38, 26);

void DrawArmSign(QPainter& p, Arm arm, Mark mark) {
    // Guard boxes get a thicker dark-gold border and Landwehr boxes a yellowed fill; the other
    // marks change only the sign or the badge.
    p.setPen(QPen(mark == Mark::Guard ? kGold.darker(150) : kInk, mark == Mark::Guard ? 2.4 : 1.6));
    p.setBrush(mark == Mark::Landwehr ? QColor(236, 228, 196) : QColor(250, 248, 240));
    p.drawRect(kBox);
    const QPointF tl = kBox.topLeft(), tr = kBox.topRight(), bl = kBox.bottomLeft(),
                  br = kBox.bottomRight(), mid = kBox.center();
    QPen sign(kInk, 1.8, Qt::SolidLine, Qt::FlatCap);
    switch (arm) {
        case Arm::Infantry:
            if (mark == Mark::Landwehr) sign.setDashPattern({3.0, 1.6});
            p.setPen(sign);
            p.drawLine(tl, br);
            p.drawLine(bl, tr);
            break;
        case Arm::Cavalry:
            // Heavy cavalry gets two thicker parallel strokes, set 5 and 7 pixels in from the
            // corners; other cavalry gets a single diagonal.
            if (mark == Mark::Heavy) {
                // Two heavy strokes: the armoured horse.
                sign.setWidthF(2.6);
                p.setPen(sign);
                p.drawLine(bl + QPointF(0, -5), tr + QPointF(-7, 0));
                p.drawLine(bl + QPointF(7, 0), tr + QPointF(0, 5));
            } else {
                p.setPen(sign);
                p.drawLine(bl, tr);
            }
            break;
        case Arm::Artillery:
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            // Artillery is a filled dot of radius 6 at the box centre, (25, 32).
            p.drawEllipse(mid, 6.0, 6.0);
            break;
        case Arm::Engineers: {
            p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::SquareCap));
            // The engineers' sign is a bar 22 wide with three legs reaching 11 pixels down, one at
            // each end and one in the middle.
            const double top = mid.y() - 5, foot = mid.y() + 6, left = mid.x() - 11,
                         right = mid.x() + 11;
            p.drawLine(QPointF(left, top), QPointF(right, top));
            for (double x : {left, mid.x(), right})
                p.drawLine(QPointF(x, top), QPointF(x, foot));
            break;
        }
    }
}

// The badge of a special kind, in the top band beside the flag.
void DrawMarkBadge(QPainter& p, Mark mark) {
    // The badge is centred at (37, 9), left of the flag's edge at 45; Mark::None draws nothing.
    const QPointF at(37, 9);
    switch (mark) {
        case Mark::Guard: {
            // a crown
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(kGold);
            QPolygonF crown{at + QPointF(-5, 4),   at + QPointF(-5, -3), at + QPointF(-2.5, 0),
                            at + QPointF(0, -4.5), at + QPointF(2.5, 0), at + QPointF(5, -3),
                            at + QPointF(5, 4)};
            p.drawPolygon(crown);
            break;
        }
        case Mark::Grenadier: {
            // a flaming grenade
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(kInk);
            p.drawEllipse(at + QPointF(0, 2), 3.6, 3.6);
            p.setBrush(QColor(230, 90, 30));
            QPolygonF flame{at + QPointF(-2.5, -1), at + QPointF(-1, -6), at + QPointF(0, -2.5),
                            at + QPointF(1.5, -6.5), at + QPointF(2.5, -1)};
            p.drawPolygon(flame);
            break;
        }
        case Mark::Light: {
            // a bugle horn
            p.setPen(QPen(kInk, 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 3.5, 3.0);
            p.drawLine(at + QPointF(3.5, 0), at + QPointF(6, -3));
            p.drawLine(at + QPointF(-3.5, 0), at + QPointF(-6, 1));
            break;
        }
        case Mark::Heavy: {
            // a cuirass
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(QColor(190, 190, 200));
            QPainterPath cuirass(at + QPointF(-4.5, -4));
            cuirass.lineTo(at + QPointF(4.5, -4));
            cuirass.quadTo(at + QPointF(5, 3), at + QPointF(0, 5));
            cuirass.quadTo(at + QPointF(-5, 3), at + QPointF(-4.5, -4));
            p.drawPath(cuirass);
            break;
        }
        case Mark::Landwehr: {
            QFont font("DejaVu Sans", 6, QFont::Bold);
            font.setPixelSize(8);
            p.setFont(font);
            p.setPen(kInk);
            p.drawText(QRectF(at.x() - 7, at.y() - 5, 14, 10), Qt::AlignCenter, "LW");
            break;
        }
        case Mark::None:
            break;
    }
}

QImage NewCounter() {
    QImage image(kCounterSize, kCounterSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Painting order matters: the body comes first, then the flag, badge and arm sign on top of it.
// lozenges swaps the corner flag for the Bavarian pattern, and only FrAlly uses it.
QImage UnitCounter(const Colours& c, Arm arm, Mark mark, bool lozenges = false) {
    QImage image = NewCounter();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBody(p, c, mark == Mark::Guard);
    if (lozenges) {
        DrawLozengeFlag(p);
    } else {
        DrawCornerFlag(p, c);
    }
    DrawMarkBadge(p, mark);
    DrawArmSign(p, arm, mark);
    return image;
}

// Headquarters: the flag of the command on its staff under the size mark (XXX a corps,
// XXXX an army), leaving the rating column on the right and the commander's name at the bottom.
// The body is a middle tone so the ratings read in the command's colour and in white alike.
QImage HeadquartersCounter(QColor body, QColor trim, const Colours& flag, bool army) {
    QImage image = NewCounter();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A copy of the flag's colours takes the headquarters' own body and trim, while the original
    // reference is still used for the flag so that the kFrance test below works.
    Colours c = flag;
    c.body = body;
    c.trim = trim;
    DrawBody(p, c, false);
    QFont font("DejaVu Sans", 6, QFont::Bold);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(kInk);
    // The size mark sits in the top band, to the left of x 45.
    p.drawText(QRectF(3, 2, 42, 11), Qt::AlignCenter, army ? "XXXX" : "XXX");
    // the staff, from the flag's foot down
    const QRectF flagBox(9, 14, 34, 22);
    p.setPen(QPen(QColor(70, 44, 24), 2.2));
    // The staff is drawn first, from the flag's top-left corner down to y 48, so the cloth then
    // covers its upper part.
    p.drawLine(QPointF(flagBox.left(), flagBox.top()), QPointF(flagBox.left(), 48));
    const bool three = flag.stripe3.isValid();
    const int n = three ? 3 : 2;
    const QColor colours[] = {flag.stripe1, flag.stripe2, flag.stripe3};
    // As in DrawCornerFlag, the test is by address: only kFrance is split upright, while Austria
    // gets two horizontal bands and Russia three.
    const bool vertical = &flag == &kFrance;
    for (int i = 0; i < n; ++i) {
        const QRectF part = vertical
                                ? QRectF(flagBox.left() + flagBox.width() * i / n, flagBox.top(),
                                         flagBox.width() / n, flagBox.height())
                                : QRectF(flagBox.left(), flagBox.top() + flagBox.height() * i / n,
                                         flagBox.width(), flagBox.height() / n);
        p.fillRect(part, colours[i]);
    }
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(flagBox);
    if (army) {
        // a star for the commander in chief
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(kGold);
        QPolygonF star;
        const QPointF m = flagBox.center();
        // Ten points, alternating between 7.5 and 3.2 pixels and starting straight up, form a
        // five-pointed star at the flag's centre.
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5;
            const double radius = (k % 2) ? 3.2 : 7.5;
            star << m + QPointF(std::cos(a) * radius, std::sin(a) * radius);
        }
        p.drawPolygon(star);
    }
    return image;
}

void DrawWheel(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(150, 110, 70));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(kInk, 0.8));
    // Four lines through the centre at 45-degree steps give eight spokes.
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 4;
        p.drawLine(centre - QPointF(std::cos(a), std::sin(a)) * radius,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
}

// A covered supply wagon, between the load at the top and the destination at the bottom.
QImage WagonMarker(const Colours& c) {
    QImage image = NewCounter();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBody(p, c, false);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(236, 226, 200));
    // The cover is an arch from (14, 34) to (50, 34), closed by a straight bottom, and three hoops
    // cross it at x 23, 32 and 41.
    QPainterPath cover(QPointF(14, 34));
    cover.cubicTo(QPointF(14, 16), QPointF(50, 16), QPointF(50, 34));
    cover.closeSubpath();
    p.drawPath(cover);
    p.setPen(QPen(QColor(150, 130, 100), 0.8));
    for (double x : {23.0, 32.0, 41.0})
        p.drawLine(QPointF(x, 22), QPointF(x, 34));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(128, 86, 50));
    p.drawRect(QRectF(11, 33, 42, 6));
    p.drawLine(QPointF(11, 36), QPointF(4, 40));  // shaft
    DrawWheel(p, QPointF(20, 41), 4.5);
    DrawWheel(p, QPointF(44, 41), 4.5);
    // The corner flag goes on last so the wagon never covers it.
    DrawCornerFlag(p, c);
    return image;
}

void DrawBarrel(QPainter& p, QPointF at) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(160, 112, 64));
    p.drawRoundedRect(QRectF(at.x() - 5, at.y() - 7, 10, 14), 3, 3);
    p.setPen(QPen(QColor(60, 50, 40), 1.0));
    p.drawLine(at + QPointF(-5, -3), at + QPointF(5, -3));
    p.drawLine(at + QPointF(-5, 3), at + QPointF(5, 3));
}

void DrawSack(QPainter& p, QPointF at) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(226, 210, 170));
    QPainterPath sack(at + QPointF(-6, 6));
    sack.quadTo(at + QPointF(-8, -2), at + QPointF(-2, -6));
    sack.lineTo(at + QPointF(2, -6));
    sack.quadTo(at + QPointF(8, -2), at + QPointF(6, 6));
    sack.closeSubpath();
    p.drawPath(sack);
    p.drawLine(at + QPointF(-2, -6), at + QPointF(2, -8));
}

// A magazine of barrels and sacks under a tent roof, placed away from the stock figure.
QImage DepotMarker(const Colours& c, bool figureAtBottomRight) {
    QImage image = NewCounter();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBody(p, c, false);
    // The translation moves the whole magazine away from the stock figure: up to (4, 2) when the
    // figure sits at the bottom right, down to (10, 18) otherwise, where its lowest parts reach y
    // 55.
    const QPointF origin = figureAtBottomRight ? QPointF(4, 2) : QPointF(10, 18);
    p.translate(origin);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(210, 196, 160));
    p.drawPolygon(QPolygonF{QPointF(2, 22), QPointF(24, 4), QPointF(46, 22)});
    p.drawLine(QPointF(24, 4), QPointF(24, 0));
    // A pennant in the nation's first stripe colour tops a short pole on the tent's apex.
    p.fillRect(QRectF(22, -1, 8, 4), c.stripe1);
    DrawBarrel(p, QPointF(12, 30));
    DrawSack(p, QPointF(25, 31));
    DrawBarrel(p, QPointF(38, 30));
    return image;
}

}  // namespace

std::vector<NamedPicture> DrawAllCounters() {
    const std::string dir = "graphics/counters/";
    std::vector<NamedPicture> out;
    // add takes each picture by value, moves it into out and prefixes the folder to the name, so
    // out keeps the order of the calls.
    auto add = [&](const char* name, QImage image) {
        out.push_back({dir + name, std::move(image)});
    };
    // Divisions, by counter kind 1..18.
    add("FrArty.bmp", UnitCounter(kFrance, Arm::Artillery, Mark::None));
    add("FrAlly.bmp", UnitCounter(kBavaria, Arm::Infantry, Mark::None, true));
    add("FrInf.bmp", UnitCounter(kFrance, Arm::Infantry, Mark::None));
    add("FrGd.bmp", UnitCounter(kFrance, Arm::Infantry, Mark::Guard));
    add("FrLtCav.bmp", UnitCounter(kFrance, Arm::Cavalry, Mark::Light));
    add("FrHvyCav.bmp", UnitCounter(kFrance, Arm::Cavalry, Mark::Heavy));
    add("FrGdCav.bmp", UnitCounter(kFrance, Arm::Cavalry, Mark::Guard));
    add("FrEng.bmp", UnitCounter(kFrance, Arm::Engineers, Mark::None));
    add("AuArty.bmp", UnitCounter(kAustria, Arm::Artillery, Mark::None));
    add("AuLand.bmp", UnitCounter(kAustria, Arm::Infantry, Mark::Landwehr));
    add("AuLine.bmp", UnitCounter(kAustria, Arm::Infantry, Mark::None));
    add("AuGren.bmp", UnitCounter(kAustria, Arm::Infantry, Mark::Grenadier));
    add("AuLtCav.bmp", UnitCounter(kAustria, Arm::Cavalry, Mark::Light));
    add("AuHvyCav.bmp", UnitCounter(kAustria, Arm::Cavalry, Mark::Heavy));
    add("AusEng.bmp", UnitCounter(kAustria, Arm::Engineers, Mark::None));
    add("RuArty.bmp", UnitCounter(kRussia, Arm::Artillery, Mark::None));
    add("RuInf.bmp", UnitCounter(kRussia, Arm::Infantry, Mark::None));
    add("RuCav.bmp", UnitCounter(kRussia, Arm::Cavalry, Mark::None));
    // Headquarters.
    add("FrHQ.bmp", HeadquartersCounter({200, 166, 100}, {24, 40, 110}, kFrance, false));
    add("AusHQ.bmp", HeadquartersCounter({164, 140, 66}, {30, 26, 20}, kAustria, false));
    add("RusHQ.bmp", HeadquartersCounter({206, 178, 162}, {26, 70, 30}, kRussia, false));
    add("FrArmy.bmp", HeadquartersCounter({150, 180, 238}, {24, 40, 110}, kFrance, true));
    add("AuArmy.bmp", HeadquartersCounter({238, 232, 214}, {30, 26, 20}, kAustria, true));
    // Supply.
    add("FrWagon.bmp", WagonMarker(kFrance));
    add("AusWagon.bmp", WagonMarker(kAustria));
    add("FrDepot.bmp", DepotMarker(kFrance, true));
    add("AuDepot.bmp", DepotMarker(kAustria, false));
    // The corps view's counters.
    add("FrCav.bmp", UnitCounter(kFrance, Arm::Cavalry, Mark::None));
    add("AusInf.bmp", UnitCounter(kAustria, Arm::Infantry, Mark::None));
    add("AusCav.bmp", UnitCounter(kAustria, Arm::Cavalry, Mark::None));
    add("AusArty.bmp", UnitCounter(kAustria, Arm::Artillery, Mark::None));
    add("PrInf.bmp", UnitCounter(kPrussia, Arm::Infantry, Mark::None));
    add("PrCav.bmp", UnitCounter(kPrussia, Arm::Cavalry, Mark::None));
    add("PrArty.bmp", UnitCounter(kPrussia, Arm::Artillery, Mark::None));
    add("RusInf.bmp", UnitCounter(kRussia, Arm::Infantry, Mark::None));
    add("RusCav.bmp", UnitCounter(kRussia, Arm::Cavalry, Mark::None));
    add("RusArty.bmp", UnitCounter(kRussia, Arm::Artillery, Mark::None));
    add("SweInf.bmp", UnitCounter(kSweden, Arm::Infantry, Mark::None));
    add("SweCav.bmp", UnitCounter(kSweden, Arm::Cavalry, Mark::None));
    add("SweArty.bmp", UnitCounter(kSweden, Arm::Artillery, Mark::None));
    return out;
}

}  // namespace corvel
