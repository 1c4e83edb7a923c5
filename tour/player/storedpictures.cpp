#include "player/storedpictures.h"

#include "layout/puregreen.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <span>

namespace tour {

namespace {

const QColor kPaper(233, 222, 193);
const QColor kInk(96, 38, 28);         // dark red-brown of the arrows
const QColor kButtonFace(32, 86, 112); // teal of the navigation buttons
const QColor kButtonText(255, 255, 255);

// A transparent picture of `size` layout pixels, `scale` pixels to each; painters draw on it in
// layout pixels.
QImage Canvas(QSize size, int scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// Pictures on green must not blend their edges into the green: a pixel is either the picture's
// own colour or pure green, so the control can show the stage through every green pixel.
QImage OnPureGreen(const QImage& drawn) {
    // In the premultiplied canvas a half-covered white pixel is stored as grey; this conversion
    // brings back its full colour before the row is keyed.
    QImage result = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        // Input and output are the same span, so each row is changed in place.
        const std::span<Argb> line(reinterpret_cast<Argb*>(result.scanLine(y)), size_t(result.width()));
        KeyRow(line, line, std::nullopt);
    }
    return result.convertToFormat(QImage::Format_RGB32);
}

QFont CaptionFont(qreal pixelSize, bool bold = true) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the caption fitted to its fixed picture at any display resolution,
    // which a size in points would not.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

// A left-pointing arrow inside `box`, its point at the box's left edge.
QPainterPath LeftArrow(const QRectF& box) {
    // In the 62 by 40 box of BigQuitPicture the head is 62 * 0.48 = 29.76 wide and the shaft 40 *
    // 0.42 = 16.8 high. The outline then runs clockwise from the point.
    const qreal shaft = box.height() * 0.42;
    const qreal head = box.width() * 0.48;
    QPainterPath path;
    path.moveTo(box.left(), box.center().y());
    path.lineTo(box.left() + head, box.top());
    path.lineTo(box.left() + head, box.center().y() - shaft / 2);
    path.lineTo(box.right(), box.center().y() - shaft / 2);
    path.lineTo(box.right(), box.center().y() + shaft / 2);
    path.lineTo(box.left() + head, box.center().y() + shaft / 2);
    path.lineTo(box.left() + head, box.bottom());
    path.closeSubpath();
    return path;
}

// A navigation button: a round arrow knob and a caption in a pill.
QImage NavigationButton(QSize size, const QString& caption, int scale) {
    QImage image = Canvas(size, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    painter.setPen(QPen(kButtonFace.darker(160), 1.0));
    painter.setBrush(kButtonFace);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    const QRectF knob(3, 3, size.height() - 6, size.height() - 6);
    QRadialGradient shine(knob.center() - QPointF(4, 4), knob.width());
    shine.setColorAt(0, QColor(255, 236, 170));
    shine.setColorAt(1, QColor(214, 150, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(knob);
    painter.setBrush(kInk);
    painter.drawPath(LeftArrow(knob.adjusted(6, 8, -6, -8)));

    painter.setPen(kButtonText);
    painter.setFont(CaptionFont(size.height() * 0.5));
    const QRectF text(knob.right() + 6, 0, size.width() - knob.right() - 14, size.height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, caption);
    painter.end();
    return OnPureGreen(image);
}

} // namespace

QImage PaperTexture(int scale) {
    // The grain stays the same on every display: each of its dots is a square of the display's.
    if (scale > 1)
        return PaperTexture(1).scaled(kPaperSize * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage image(kPaperSize, QImage::Format_Indexed8);
    // 256 shades of the paper colour, and a fixed pattern of grain and fibres.
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) {
        const qreal shade = 0.86 + 0.14 * i / 255.0;
        palette.append(qRgb(qMin(255, qRound(kPaper.red() * shade + 10)), qRound(kPaper.green() * shade),
                            qRound(kPaper.blue() * shade)));
    }
    image.setColorTable(palette);
    QRandomGenerator grain(0x7a3f);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Slow waves make the paper cloudy; the grain is noise on top.
            const double cloud = 0.5 + 0.25 * std::sin(x * 0.021 + std::sin(y * 0.013) * 2.0) +
                                 0.15 * std::sin(y * 0.037 + x * 0.004);
            const int noise = static_cast<int>(grain.bounded(41)) - 20;
            line[x] = static_cast<uchar>(qBound(0, static_cast<int>(cloud * 200) + 40 + noise, 255));
        }
    }
    for (int fibre = 0; fibre < 160; ++fibre) {
        int x = static_cast<int>(grain.bounded(kPaperSize.width()));
        int y = static_cast<int>(grain.bounded(kPaperSize.height()));
        const int length = 6 + static_cast<int>(grain.bounded(18));
        const int dx = grain.bounded(2) ? 1 : -1;
        for (int i = 0; i < length; ++i) {
            if (x >= 0 && x < image.width() && y >= 0 && y < image.height())
                image.scanLine(y)[x] = static_cast<uchar>(qMax(0, image.scanLine(y)[x] - 45));
            x += dx;
            y += grain.bounded(3) == 0 ? 1 : 0;
        }
    }
    return image;
}

QImage BigQuitPicture(int scale) {
    QImage image = Canvas(kBigQuitSize, scale);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(1.5, 1.5, kBigQuitSize.width() - 3.0, kBigQuitSize.height() - 3.0);
    painter.setPen(QPen(kInk, 2.0));
    painter.setBrush(kPaper.lighter(106));
    painter.drawRoundedRect(frame, 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(LeftArrow(QRectF(9, 10, 62, 40)));
    painter.setPen(kInk);
    painter.setFont(CaptionFont(15));
    painter.drawText(QRectF(0, 54, kBigQuitSize.width(), 18), Qt::AlignCenter, QStringLiteral("Leave"));
    painter.setFont(CaptionFont(13));
    painter.drawText(QRectF(0, 71, kBigQuitSize.width(), 16), Qt::AlignCenter, QStringLiteral("Overview"));
    painter.end();
    return image;
}

QImage MainButPicture(int scale) {
    return NavigationButton(kMainButSize, QStringLiteral("main menu"), scale);
}

QImage QuitButPicture(int scale) {
    return NavigationButton(kQuitButSize, QStringLiteral("leave overview"), scale);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The design is laid out on a 32 by 32 grid and drawn anew for each size, by a factor of
        // 0.5 at 16 pixels and 2 at 64, instead of scaling one finished bitmap.
        painter.scale(side / 32.0, side / 32.0);
        // A slide on an easel: the tour is a slide show.
        painter.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
        // The legs come before the slide, whose lower edge at y = 24 then covers the point where
        // they meet.
        painter.drawLine(QPointF(16, 24), QPointF(9, 31));
        painter.drawLine(QPointF(16, 24), QPointF(23, 31));
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(kPaper);
        painter.drawRoundedRect(QRectF(2, 3, 28, 21), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kButtonFace);
        painter.drawRect(QRectF(6, 7, 9, 6));
        painter.setBrush(QColor(214, 150, 40));
        painter.drawEllipse(QRectF(18, 8, 8, 8));
        painter.setBrush(kInk);
        painter.drawRect(QRectF(6, 16, 14, 2));
        painter.end();
        // QPixmap needs the application object, so the icon can be made only after that exists.
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tour
