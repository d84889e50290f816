/*
 * Implements both steps of a keyed picture: NewKeyedCanvas gives the transparent ARGB surface to
 * paint on, and FlattenToKey turns the finished canvas into the opaque picture the game loads.
 */
#include "tools/assetgen/keyed_picture.h"

namespace corvel {

QImage NewKeyedCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage FlattenToKey(const QImage& canvas) {
    const QImage source = canvas.convertToFormat(QImage::Format_ARGB32);
    const QColor backdrop(226, 218, 190);
    QImage out(source.size(), QImage::Format_RGB32);
    const QRgb key = kTransparentKey.rgb();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Pixels under 110 of 255 alpha become the key.
            if (a < 110) {
                line[x] = key;
                continue;
            }
            // Linear blend over the backdrop: alpha 200 with red 0 gives (0 + 226 * 55) / 255 =
            // 48.
            auto mix = [a](int c, int b) { return (c * a + b * (255 - a)) / 255; };
            QRgb v = qRgb(mix(qRed(in[x]), backdrop.red()), mix(qGreen(in[x]), backdrop.green()),
                          mix(qBlue(in[x]), backdrop.blue()));
            // A blended pixel that equals the key exactly moves one red step off it, so it is not
            // shown as transparent.
            if ((v & 0xffffff) == (key & 0xffffff)) v = qRgb(254, 0, 255);
            line[x] = v;
        }
    }
    // Sets the bottom-left pixel to the key, whatever was drawn there.
    reinterpret_cast<QRgb*>(out.scanLine(out.height() - 1))[0] = key;
    return out;
}

}  // namespace corvel
