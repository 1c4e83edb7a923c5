// appframe_svg_pixmaps SVG OUTDIR NAME SIZE...: draws the SVG drawing as OUTDIR/NAME-SIZE.png for
// each SIZE (square, in pixels), as the program would draw it at that size (svgdrawing.h). The
// build runs it for the icons that the program shows, which then need no SVG renderer to show.
#include "appframe/svgdrawing.h"

#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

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
                             QStringLiteral(".png");
        if (size <= 0 || !appframe::DrawSvg(renderer, QSize(size, size)).save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
