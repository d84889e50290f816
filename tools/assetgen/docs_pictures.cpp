/*
 * Builds the two README pictures from assets made elsewhere: a reduced, colour-thinned crop of the
 * dry map and a sheet of every counter. CounterSheet converts each counter to a local image, has
 * SampleTexts paint sample texts where the map display writes them for that kind of counter, and
 * places it in a grid cell with its file name below. SampleTexts picks the layout from the bare
 * file name alone.
 */
#include "tools/assetgen/docs_pictures.h"

#include <QFont>
#include <QPainter>
#include <filesystem>
#include <set>
#include <string>

#include "engine/map/hex_geometry.h"

namespace corvel {
namespace {

// Writes `text` with its top-left at (x, y) in the counters' 8-point face.
void CounterText(QPainter& p, int x, int y, const QString& text, QColor colour = Qt::black) {
    // setPixelSize replaces the 8-point size, so the text is 11 pixels high whatever the device's
    // resolution.
    QFont font("DejaVu Sans", 8);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(x, y, 64, 14), Qt::AlignLeft | Qt::AlignTop, text);
}

// Sample texts as the map display writes them on each kind of counter.
void SampleTexts(QPainter& p, const std::string& file) {
    // The corps view shows its counters without texts.
    static const std::set<std::string> kCorpsViewOnly{
        "FrCav.bmp",  "AusInf.bmp", "AusCav.bmp", "AusArty.bmp", "PrInf.bmp",
        "PrCav.bmp",  "PrArty.bmp", "RusInf.bmp", "RusCav.bmp",  "RusArty.bmp",
        "SweInf.bmp", "SweCav.bmp", "SweArty.bmp"};
    if (kCorpsViewOnly.contains(file)) return;
    // Headquarters texts take the side's colour from the name's prefix: Fr blue, Rus green, any
    // other black.
    if (file.ends_with("HQ.bmp")) {
        const QColor colour = file.starts_with("Fr")    ? QColor(0, 0, 255)
                              : file.starts_with("Rus") ? QColor(0, 128, 0)
                                                        : QColor(Qt::black);
        CounterText(p, 49, 4, "3", colour);
        CounterText(p, 49, 20, "4", colour);
        CounterText(p, 49, 36, "2", colour);
        CounterText(p, 4, 50, "Davout", colour);
    } else if (file.ends_with("Army.bmp")) {
        CounterText(p, 50, 4, "5");
        CounterText(p, 50, 20, "4");
        CounterText(p, 50, 36, "5");
        CounterText(p, 4, 50, "Napoleon");
    } else if (file.ends_with("Wagon.bmp")) {
        CounterText(p, 4, 4, "400");
        CounterText(p, 4, 46, "Ulm");
    } else if (file == "FrDepot.bmp") {
        CounterText(p, 28, 44, "1200");
    } else if (file == "AuDepot.bmp") {
        CounterText(p, 13, 3, "1500");
    } else {
        // Any name not matched above gets the division layout: corps top left, name along the
        // bottom, two figures at the right.
        CounterText(p, 2, 5, "IV");
        CounterText(p, 2, 48, "St.Hilaire");
        CounterText(p, 48, 22, "85");
        CounterText(p, 48, 38, "12");
    }
}

}  // namespace

QImage MapSample(const QImage& dryMap) {
    // Regensberg down the great river to Straubing and Landshut, at half size.
    const PixelPos from = HexToPixel(19, 7);
    // Crop from the top-left pixel of hex (19, 7), 14 hex widths across and 9 hex heights down.
    const QImage part = dryMap.copy(from.x, from.y, 14 * kHexPixelWidth, 9 * kHexPixelHeight);
    // Halving both sides keeps the aspect exactly; RGB32 makes every pixel one QRgb word for the
    // loop below.
    QImage sample = part.scaled(part.width() / 2, part.height() / 2, Qt::KeepAspectRatio,
                                Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    // Fewer shades compress far better and look the same at this size.
    for (int y = 0; y < sample.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sample.scanLine(y));
        // The mask clears the low three bits of each colour channel and keeps alpha, leaving 32
        // levels per channel: 0xffc8a27d becomes 0xffc8a078.
        for (int x = 0; x < sample.width(); ++x)
            line[x] &= 0xfff8f8f8;
    }
    return sample;
}

QImage CounterSheet(const std::vector<NamedPicture>& counters) {
    // Each cell is 112 x 96: the 64-pixel counter sits (112 - 64) / 2 = 24 pixels in and 8 down,
    // with its label below.
    constexpr int kPerRow = 8, kCellWidth = 112, kCellHeight = 96;
    // Rows round up: 17 counters give (17 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(counters.size()) + kPerRow - 1) / kPerRow;
    QImage sheet(kPerRow * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(226, 218, 190));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < static_cast<int>(counters.size()); ++i) {
        const int x = (i % kPerRow) * kCellWidth + (kCellWidth - 64) / 2;
        const int y = (i / kPerRow) * kCellHeight + 8;
        // SampleTexts matches bare file names, so the folders are stripped.
        const std::string file = std::filesystem::path(counters[i].path).filename().string();
        // Texts go onto this local image, so the counters passed in stay without them.
        QImage counter = counters[i].image.convertToFormat(QImage::Format_RGB32);
        {
            // The scope ends this painter before the counter is drawn onto the sheet.
            QPainter on(&counter);
            on.setRenderHint(QPainter::TextAntialiasing);
            SampleTexts(on, file);
        }
        p.drawImage(x, y, counter);
        QFont font("DejaVu Sans", 8);
        font.setPixelSize(10);
        p.setFont(font);
        p.setPen(QColor(40, 30, 20));
        // The label box spans the whole 112-pixel cell, so the name centres under the counter, 4
        // pixels below it.
        p.drawText(QRectF(x - 24, y + 68, 112, 14), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(file));
    }
    return sheet;
}

}  // namespace corvel
