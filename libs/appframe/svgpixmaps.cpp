// appframe_svg_pixmaps SVG OUTDIR NAME SIZE...: draws the SVG drawing as OUTDIR/NAME-SIZE.argb for
// each SIZE (square, in pixels), as the program would draw it at that size (svgdrawing.h): the
// premultiplied 32-bit pixels as they lie in memory, row after row, which the program takes as
// they are (the build's machine is the program's; the resource compiler compresses them). The
// build runs it for the icons that the program shows, which then need no SVG renderer to show.
// A PNG file would need decoding, and finding its decoder loads every image-format plugin.
#include "appframe/svgdrawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool WritePixels(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (file.write(row, qint64{image.width()} * 4) != qint64{image.width()} * 4)
            return false;
    }
    return file.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SVG OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QString path = args[2] + QLatin1Char('/') + args[3] + QLatin1Char('-') + QString::number(size) +
                             QStringLiteral(".argb");
        if (size <= 0 || !WritePixels(appframe::DrawSvg(renderer, QSize(size, size)), path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
