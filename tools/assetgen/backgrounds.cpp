/*
 * Paints the large scenic pictures with QPainter onto new RGB32 images, each sized by a constant
 * from the asset list, and returns them by value. Each public drawer builds its scene back to
 * front from helpers in the anonymous namespace: Ridge gives a filled wavy band from a baseline
 * down to the bottom edge, Smoke a soft puff, and Flag, Laurel, CrossedSabres and Star the
 * emblems. Pictures that scatter hedges, troops or smoke take every value from one SeededRandom
 * made at the start, so the order of the calls decides which values each element receives; the
 * splash uses no random values.
 */
#include "tools/assetgen/backgrounds.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/seeded_random.h"

namespace corvel {
namespace {

constexpr double kPi = std::numbers::pi;

// A ridge line across the picture: a sum of slow waves.
QPainterPath Ridge(double width, double height, double base, double swell, double seed) {
    // The height is base plus swell times three sines of falling period whose weights add up to
    // 1.0, so it stays within base ± swell; the field ridge, with base 0.50 h and swell 8, never
    // strays more than 8 pixels from mid-height. The seed shifts each sine's phase by a different
    // multiple, so different seeds give different outlines.
    auto at = [&](double x) {
        return base +
               swell * (0.6 * std::sin(x / 97.0 + seed) + 0.3 * std::sin(x / 41.0 + 2.1 * seed) +
                        0.1 * std::sin(x / 13.0 + 3.7 * seed));
    };
    // The outline starts at the bottom-left corner, runs along the ridge in 4-pixel steps, then
    // goes down the right edge and closes, so filling it covers everything under the ridge line
    // and nothing above it.
    QPainterPath path(QPointF(0, height));
    for (double x = 0; x < width; x += 4)
        path.lineTo(QPointF(x, at(x)));
    // The loop stops short of width unless width is a multiple of 4, so this last point makes the
    // ridge reach the right edge exactly.
    path.lineTo(QPointF(width, at(width)));
    path.lineTo(QPointF(width, height));
    path.closeSubpath();
    return path;
}

void Smoke(QPainter& p, QPointF at, double radius, int alpha) {
    // The colour fades from the given alpha at the centre to half of it at 60 percent of the
    // radius and to nothing at the rim. The ellipse uses the same radius, so the puff has no hard
    // edge.
    QRadialGradient puff(at, radius);
    puff.setColorAt(0, QColor(236, 232, 224, alpha));
    puff.setColorAt(0.6, QColor(220, 216, 208, alpha / 2));
    puff.setColorAt(1, QColor(210, 206, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(puff);
    p.drawEllipse(at, radius, radius);
}

// A line of troops in the distance: small blocks in the side's coat colour.
void TroopLine(QPainter& p, QPointF from, int blocks, QColor coat, SeededRandom& random) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < blocks; ++i) {
        // Blocks sit 14 pixels apart and are 10 wide, leaving 4-pixel gaps. Each block takes one
        // random vertical jitter of up to 1.5 pixels, and a dark 2-pixel strip goes just above the
        // coat-coloured block.
        const QPointF at = from + QPointF(i * 14.0, random.Range(-1.5, 1.5));
        p.setBrush(coat);
        p.drawRect(QRectF(at.x(), at.y(), 10, 4));
        p.setBrush(QColor(30, 26, 22));
        p.drawRect(QRectF(at.x(), at.y() - 2, 10, 2));
    }
}

void Flag(QPainter& p, QPointF foot, bool french, double size, double droop = 0) {
    // The pen width scales with size. The pole runs 1.6 sizes up and leans sideways by 0.3 size
    // per unit of droop, and the cloth hangs from its top. For example, size 40 with droop 1 puts
    // the top 12 pixels right of the foot and 64 above it.
    p.setPen(QPen(QColor(60, 40, 20), size / 12));
    p.drawLine(foot, foot + QPointF(droop * size * 0.3, -size * 1.6));
    const QPointF top = foot + QPointF(droop * size * 0.3, -size * 1.6);
    // For the non-French flag the third colour is an invalid QColor, but n is then 2, so that
    // colour is never read.
    const QColor colours[3] = {french ? QColor(30, 60, 170) : QColor(20, 20, 20),
                               french ? QColor(245, 245, 245) : QColor(236, 190, 30),
                               french ? QColor(200, 36, 36) : QColor()};
    const int n = french ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        QPainterPath cloth;
        const double w = size, h = size * 0.66;
        if (french) {
            // French cloth is three upright strips. Each corner's y grows by droop times 0.6 of
            // its distance from the pole, so the whole flag sags toward its fly end.
            const double x0 = w * i / n, x1 = w * (i + 1) / n;
            cloth.moveTo(top + QPointF(x0, droop * x0 * 0.6));
            cloth.lineTo(top + QPointF(x1, droop * x1 * 0.6));
            cloth.lineTo(top + QPointF(x1, h + droop * x1 * 0.6));
            cloth.lineTo(top + QPointF(x0, h + droop * x0 * 0.6));
        } else {
            // The other flag is two horizontal bands, each h/2 high. Only the corners at x = w
            // drop, by droop * w * 0.6, which is 24 pixels for size 40 and droop 1.
            const double y0 = h * i / n, y1 = h * (i + 1) / n;
            cloth.moveTo(top + QPointF(0, y0));
            cloth.lineTo(top + QPointF(w, y0 + droop * w * 0.6));
            cloth.lineTo(top + QPointF(w, y1 + droop * w * 0.6));
            cloth.lineTo(top + QPointF(0, y1));
        }
        cloth.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawPath(cloth);
    }
}

void Laurel(QPainter& p, QPointF centre, double radius, QColor leaf) {
    p.setPen(QPen(leaf.darker(160), 1.0));
    p.setBrush(leaf);
    for (int side : {-1, 1}) {
        // Angle pi/2 points straight down because y grows downward. Each side places 11 leaves at
        // 0.2-radian steps, from 0.35 to 2.35 radians away from that angle, leaving a gap at the
        // bottom of the wreath and a wider one at the top.
        for (int i = 0; i < 11; ++i) {
            const double a = kPi / 2 + side * (0.35 + i * 0.2);
            const QPointF at = centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
            // save and restore stop each leaf's translate and rotate from adding to the next
            // leaf's. The rotation turns each ellipse 60 or 120 degrees past its position angle,
            // so the leaves on the two sides lean opposite ways.
            p.save();
            p.translate(at);
            p.rotate(a * 180 / kPi + (side > 0 ? 60 : 120));
            p.drawEllipse(QPointF(0, 0), 7.5, 3.0);
            p.restore();
        }
    }
}

void CrossedSabres(QPainter& p, QPointF centre, double size, QColor steel) {
    for (int side : {-1, 1}) {
        // Each blade is drawn in a frame turned 40 degrees one way and then the other, so the two
        // cross at the centre; restore resets the frame between them.
        p.save();
        p.translate(centre);
        p.rotate(side * 40);
        // The blade runs from the hilt, 0.45 size below the centre, to the tip, 0.6 size above it,
        // and its two quadratic curves give it a curved edge. The gold crossguard and grip go at
        // the hilt end.
        QPainterPath blade(QPointF(-2, size * 0.45));
        blade.quadTo(QPointF(4, 0), QPointF(0, -size * 0.6));
        blade.quadTo(QPointF(8, 0), QPointF(2, size * 0.45));
        blade.closeSubpath();
        p.setPen(QPen(steel.darker(200), 1.0));
        p.setBrush(steel);
        p.drawPath(blade);
        p.setBrush(QColor(190, 150, 60));
        p.drawRect(QRectF(-7, size * 0.45, 16, 3));
        p.drawRect(QRectF(-1, size * 0.45, 4, 12));
        p.restore();
    }
}

void Star(QPainter& p, QPointF centre, double radius, QColor gold) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        // Ten vertices 36 degrees apart, starting straight up and alternating between the full
        // radius and 0.42 of it, make a five-pointed star.
        const double a = -kPi / 2 + k * kPi / 5;
        const double r = (k % 2) ? radius * 0.42 : radius;
        star << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.setPen(QPen(gold.darker(170), 1.2));
    p.setBrush(gold);
    p.drawPolygon(star);
}

// A hedgerow across the fields: a gentle curve with clumps of trees along it.
void Hedgerow(QPainter& p, double width, double y, SeededRandom& random) {
    // The hedge starts anywhere from 60 pixels left of the picture to 120 pixels in, and ends
    // between 0.6 of the width and 60 pixels past the right edge. As a result, some hedges run off
    // the picture and others stop in the field.
    QPainterPath hedge(QPointF(random.Range(-60, 120), y));
    const double end = random.Range(width * 0.6, width + 60);
    hedge.cubicTo(QPointF(end * 0.3, y + random.Range(-14, 14)),
                  QPointF(end * 0.7, y + random.Range(-14, 14)),
                  QPointF(end, y + random.Range(-8, 8)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(58, 76, 38), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hedge);
    p.setPen(Qt::NoPen);
    // Clumps go at random steps of 0.05 to 0.14 along the curve, found with pointAtPercent, so a
    // hedge gets roughly 7 to 19 of them.
    for (double t = 0.05; t < 1.0; t += random.Range(0.05, 0.14)) {
        const QPointF at = hedge.pointAtPercent(t);
        // Tree size grows the lower the hedge sits: the factor y/400 + 0.3 is 0.8 at y 200 and 1.3
        // at y 400, so nearer hedges have bigger trees. Each clump is a dark ellipse with a
        // lighter one slightly above it for a lit top.
        const double r = random.Range(4, 9) * (y / 400.0 + 0.3);
        p.setBrush(QColor(46, 64, 32));
        p.drawEllipse(at + QPointF(1.5, -r * 0.6), r, r * 0.8);
        p.setBrush(QColor(72, 96, 48));
        p.drawEllipse(at + QPointF(0, -r * 0.8), r * 0.8, r * 0.65);
    }
}

}  // namespace

QImage DrawBattleField(bool french) {
    const int w = kBattleFieldWidth, h = kBattleFieldHeight;
    // The picture is built back to front: sky, far ridge, middle ridge, then the field ridge, each
    // later fill covering the lower part of the one before.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SeededRandom random(french ? 1805 : 1809);
    // The sky gradient ends at 0.45 h. Below that the fill keeps its last colour, which the ridges
    // then cover.
    QLinearGradient sky(0, 0, 0, h * 0.45);
    sky.setColorAt(0, french ? QColor(92, 120, 162) : QColor(110, 116, 140));
    sky.setColorAt(1, french ? QColor(226, 206, 170) : QColor(222, 200, 176));
    p.fillRect(0, 0, w, h, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 136, 150));
    p.drawPath(Ridge(w, h, h * 0.30, 16, french ? 1.0 : 2.0));
    p.setBrush(QColor(104, 128, 84));
    p.drawPath(Ridge(w, h, h * 0.40, 12, french ? 3.0 : 4.0));
    QLinearGradient field(0, h * 0.45, 0, h);
    field.setColorAt(0, QColor(124, 140, 78));
    field.setColorAt(1, QColor(84, 100, 52));
    p.setBrush(field);
    p.drawPath(Ridge(w, h, h * 0.50, 8, french ? 5.0 : 6.0));
    // A village on the far ridge, then hedges and field edges.
    const QPointF village(w * 0.62, h * 0.395);
    p.setPen(QPen(QColor(60, 50, 44), 1.0));
    // Seven houses stand 13 pixels apart, their bases stepped down by 0, 2 or 4 pixels in turn.
    // Each is a wall rectangle with a roof triangle on top.
    for (int i = 0; i < 7; ++i) {
        const QPointF at = village + QPointF(i * 13, (i % 3) * 2);
        p.setBrush(QColor(170, 150, 130));
        p.drawRect(QRectF(at.x(), at.y(), 11, 7));
        p.setBrush(QColor(140, 70, 50));
        p.drawPolygon(QPolygonF{at, at + QPointF(5.5, -5), at + QPointF(11, 0)});
    }
    // A taller tower stands 40 pixels along the row, rising 16 pixels above the house line, with a
    // pointed top.
    p.setBrush(QColor(170, 150, 130));
    p.drawRect(QRectF(village.x() + 40, village.y() - 16, 6, 20));
    p.drawPolygon(QPolygonF{village + QPointF(40, -16), village + QPointF(43, -27),
                            village + QPointF(46, -16)});
    // Six hedges run from 0.55 h down to 0.925 h in steps of 0.075 h. They and everything after
    // them take values from the same generator in this order, so adding a draw here changes the
    // troops and smoke that follow.
    for (int i = 0; i < 6; ++i)
        Hedgerow(p, w, h * (0.55 + i * 0.075), random);
    // Both armies far off, the viewer's own nearer.
    const QColor blue(40, 64, 150), white(226, 226, 220);
    // The two higher lines, at 0.47 to 0.485 h, wear the other side's coat, and the two lower
    // ones, at 0.62 to 0.64 h, wear the viewer's own. In the French view, for example, the far
    // lines are white and the near ones blue.
    TroopLine(p, QPointF(80, h * 0.47), 14, french ? white : blue, random);
    TroopLine(p, QPointF(330, h * 0.485), 18, french ? white : blue, random);
    TroopLine(p, QPointF(120, h * 0.62), 20, french ? blue : white, random);
    TroopLine(p, QPointF(420, h * 0.64), 16, french ? blue : white, random);
    // 26 puffs land in the band from 0.40 h to 0.70 h, with radius 30 to 80 and alpha 60 to 130,
    // over the troops drawn before them.
    for (int i = 0; i < 26; ++i) {
        Smoke(p, QPointF(random.Range(0, w), random.Range(h * 0.40, h * 0.70)),
              random.Range(30, 80), static_cast<int>(random.Range(60, 130)));
    }
    Flag(p, QPointF(w - 120, h * 0.60), french, 46);
    // A darker foot for the screen's texts.
    QLinearGradient foot(0, h * 0.70, 0, h);
    foot.setColorAt(0, QColor(0, 0, 0, 0));
    foot.setColorAt(1, QColor(0, 0, 0, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(foot);
    p.drawRect(0, 0, w, h);
    p.end();
    return image;
}

QImage DrawBattleResult(BattleResult result) {
    const int w = kResultWidth, h = kResultHeight;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SeededRandom random(static_cast<std::uint64_t>(result) + 11);
    QColor top, bottom;
    // Each of the five results sets both colours. A new enum value would need its own case here,
    // because top and bottom start as invalid colours.
    switch (result) {
        case BattleResult::Draw:
            top = {70, 64, 58};
            bottom = {26, 24, 22};
            break;
        case BattleResult::FranceVictory:
            top = {40, 60, 130};
            bottom = {10, 16, 46};
            break;
        case BattleResult::FranceDefeat:
            top = {96, 40, 30};
            bottom = {20, 10, 10};
            break;
        case BattleResult::CoalitionVictory:
            top = {120, 96, 30};
            bottom = {24, 20, 10};
            break;
        case BattleResult::CoalitionDefeat:
            top = {70, 70, 76};
            bottom = {14, 14, 18};
            break;
    }
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, sky);
    // 14 faint puffs (alpha 20 to 45) go in the lower half, then a near-black ridge at 0.86 h runs
    // across the foot, leaving the middle band clear for text.
    for (int i = 0; i < 14; ++i) {
        Smoke(p, QPointF(random.Range(0, w), random.Range(h * 0.5, h)), random.Range(30, 70),
              static_cast<int>(random.Range(20, 45)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 12, 200));
    // The ridge's seed is the result's enum value, so each result gets a different horizon.
    p.drawPath(Ridge(w, h, h * 0.86, 6, static_cast<double>(result)));
    const QPointF emblem(w / 2.0, 62);
    // Only the two France results use the tricolour; the coalition results draw the black and
    // yellow flag.
    const bool frenchFlags =
        result == BattleResult::FranceVictory || result == BattleResult::FranceDefeat;
    switch (result) {
        case BattleResult::Draw:
            CrossedSabres(p, emblem, 80, QColor(200, 200, 206));
            break;
        case BattleResult::FranceVictory:
        case BattleResult::CoalitionVictory:
            // Victories get a laurel ring with a star inside and an upright flag on each side. The
            // flags stand at offsets -112 and +78 because each cloth extends to the right of its
            // foot, which places them symmetrically about the emblem.
            Laurel(p, emblem, 40, QColor(190, 160, 60));
            Star(p, emblem, 18, QColor(226, 190, 80));
            Flag(p, emblem + QPointF(-112, 56), frenchFlags, 34);
            Flag(p, emblem + QPointF(78, 56), frenchFlags, 34);
            break;
        case BattleResult::FranceDefeat:
        case BattleResult::CoalitionDefeat:
            // Defeats get a single drooping flag (droop 1.0) with smaller, duller sabres crossed
            // in front of it.
            Flag(p, emblem + QPointF(-20, 48), frenchFlags, 40, 1.0);
            CrossedSabres(p, emblem + QPointF(0, 10), 50, QColor(120, 120, 126));
            break;
    }
    p.end();
    return image;
}

QImage DrawSplash() {
    const int w = kSplashWidth, h = kSplashHeight;
    QImage image(w, h, QImage::Format_RGB32);
    // The image starts black because only the rules and the text are painted over it.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Two gold rules at y 70 and 230 frame the title, which is drawn in a 110-pixel box starting
    // at y 72; the subtitle's box runs from y 180 to 220.
    QPen rule(QColor(196, 160, 70), 2.0);
    p.setPen(rule);
    p.drawLine(QPointF(120, 70), QPointF(680, 70));
    p.drawLine(QPointF(120, 230), QPointF(680, 230));
    QFont title("DejaVu Serif", 12, QFont::Bold);
    // setPixelSize replaces the 12-point size, so the title is 88 pixels high with 14 extra pixels
    // between letters.
    title.setPixelSize(88);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    p.setFont(title);
    p.setPen(QColor(230, 200, 110));
    p.drawText(QRectF(0, 72, w, 110), Qt::AlignCenter, "CORVEL");
    QFont sub("DejaVu Serif", 12);
    sub.setPixelSize(22);
    sub.setItalic(true);
    p.setFont(sub);
    p.setPen(QColor(210, 200, 180));
    p.drawText(QRectF(0, 180, w, 40), Qt::AlignCenter, "The campaigns of 1805 and 1809");
    return image;
}

QImage DrawTitle() {
    const int w = kTitleWidth, h = kTitleHeight;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    SeededRandom random(1800);
    // The sky runs from blue at the top, through a warm band at 0.55 h, to dark brown at the foot.
    // A distant ridge at 0.58 h and a near one at 0.68 h then cover the lower part.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(54, 70, 104));
    sky.setColorAt(0.55, QColor(214, 170, 110));
    sky.setColorAt(1, QColor(60, 50, 36));
    p.fillRect(0, 0, w, h, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 80, 96));
    p.drawPath(Ridge(w, h, h * 0.58, 22, 1.3));
    // The great river winding through the valley.
    QPainterPath river(QPointF(0, h * 0.78));
    river.cubicTo(QPointF(w * 0.3, h * 0.70), QPointF(w * 0.6, h * 0.86), QPointF(w, h * 0.74));
    p.setBrush(QColor(46, 62, 40));
    p.drawPath(Ridge(w, h, h * 0.68, 14, 2.7));
    p.setPen(QPen(QColor(150, 170, 190), 10.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    // 18 puffs go between 0.55 h and 0.80 h, followed by a French flag on the left and the black
    // and yellow flag on the right.
    for (int i = 0; i < 18; ++i) {
        Smoke(p, QPointF(random.Range(0, w), random.Range(h * 0.55, h * 0.80)),
              random.Range(40, 90), static_cast<int>(random.Range(30, 70)));
    }
    Flag(p, QPointF(180, h * 0.72), true, 60);
    Flag(p, QPointF(w - 250, h * 0.72), false, 60);
    // The title cartouche.
    const QRectF card(w / 2.0 - 300, 80, 600, 200);
    p.setPen(QPen(QColor(120, 90, 40), 3.0));
    p.setBrush(QColor(236, 222, 186, 235));
    p.drawRoundedRect(card, 18, 18);
    p.setPen(QPen(QColor(150, 116, 56), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(9, 9, -9, -9), 12, 12);
    QFont title("DejaVu Serif", 12, QFont::Bold);
    title.setPixelSize(84);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    p.setFont(title);
    p.setPen(QColor(60, 36, 20));
    // The title fills the card's upper part, from 18 pixels below its top to 80 above its bottom;
    // the subtitle fills the band from 120 pixels down to 20 above the bottom.
    p.drawText(card.adjusted(0, 18, 0, -80), Qt::AlignCenter, "CORVEL");
    QFont sub("DejaVu Serif", 12);
    sub.setPixelSize(24);
    sub.setItalic(true);
    p.setFont(sub);
    p.drawText(card.adjusted(0, 120, 0, -20), Qt::AlignCenter,
               "Bavaria, Austria and Bohemia, 1805 and 1809");
    return image;
}

}  // namespace corvel
