/*
 * Draws the tour's pictures with QPainter, one function to each kind of planned item. Paint sets
 * the thread's canvas scale and hands the item to PaintAtCanvasScale, which picks the function by
 * kind. Each one makes a canvas, draws in layout pixels, ends its painter and passes the image on:
 * cards and lettering through KeyOnGreen, opaque buttons and backgrounds through WithoutPureGreen.
 * Text is first fitted by FitText or SlideCaption and then placed by DrawLines. The canvas scale
 * is the only state the functions share here.
 */
#include "media/picturepainter.h"

#include "media/greenkey.h"
#include "media/illustrations.h"
#include "media/mediapalette.h"
#include "media/screenlayout.h"
#include "media/screenmockups.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <utility>

namespace tour::media {

namespace {

using P = MediaPalette;

// Pixels to the layout pixel of the pictures this thread is drawing (Paint's scale); painters
// draw in layout pixels on a canvas of that many pixels to each.
thread_local int tCanvasScale = 1;

// At a scale of 2 a 466 by 318 picture gets 932 by 636 pixels and a pixel ratio of 2, so a painter
// still counts 466 by 318. The pixels start out undefined: callers must fill them before drawing.
QImage Canvas(const QSize& size, QImage::Format format) {
    QImage image(size * tCanvasScale, format);
    image.setDevicePixelRatio(tCanvasScale);
    return image;
}

QImage Transparent(const QSize& size) {
    QImage image = Canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Render hints belong to the painter, not the image, so each new QPainter needs this call.
void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Breaks `text` into at most `maxLines` lines of `width`; false when it does not fit.
bool WrapText(const QString& text, const QFont& font, double width, int maxLines, QStringList& lines) {
    // FitText passes the same list for one size after another, so lines left from a failed try
    // must go first.
    lines.clear();
    const QFontMetricsF metrics(font);
    QString current;
    // Lines break at spaces only, and a run of spaces counts as one.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (metrics.horizontalAdvance(candidate) <= width) {
            current = candidate;
            continue;
        }
        // When the very first word is already too wide there is no line to close, and no blank one
        // is added.
        if (!current.isEmpty())
            lines << current;
        current = word;
        // A word wider than the box fails at once, however many lines are allowed, and leaves the
        // list incomplete.
        if (metrics.horizontalAdvance(current) > width)
            return false;
    }
    if (!current.isEmpty())
        lines << current;
    // Empty text gives no lines and counts as fitting.
    return lines.size() <= maxLines;
}

// The largest font from `sizes` in which the text fits; the last one, elided, if none does.
QFont FitText(const QString& text, double width, int maxLines, std::initializer_list<int> sizes, bool bold,
              QStringList& lines, bool serif = false) {
    QFont font;
    // The sizes are tried in the order given and the first fit wins, so callers list them from
    // large to small.
    for (const int size : sizes) {
        font = serif ? P::Serif(size, bold) : P::Sans(size, bold);
        if (WrapText(text, font, width, maxLines, lines))
            return font;
    }
    const QFontMetricsF metrics(font);
    WrapText(text, font, 1e9, 1, lines);
    // The whole text is cut to a single line here, even when the caller allowed more; the font is
    // still the last size tried.
    lines = QStringList{metrics.elidedText(text, Qt::ElideRight, width)};
    return font;
}

void DrawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font,
               const QColor& color, Qt::Alignment horizontal) {
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    double y = box.center().y() - lineHeight * lines.size() / 2;
    p.setFont(font);
    p.setPen(color);
    for (const QString& line : lines) {
        p.drawText(QRectF(box.left(), y, box.width(), lineHeight), int(horizontal | Qt::AlignVCenter), line);
        y += lineHeight;
    }
}

// SlideCard and PaintSlideCard both use this depth; if they differed, captions would be fitted to
// another width than the card drawn.
constexpr double kSlideShadow = 4;

// The caption's lines for a check of the slide's lettering, as DrawLines places them.
void RecordLines(const QRectF& box, const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    // The same arithmetic as in DrawLines; a change to the placing there has to be made here too,
    // or the check sees the lines in the wrong place.
    double y = box.center().y() - lineHeight * lines.size() / 2;
    for (const QString& line : lines) {
        const QRectF row(box.left(), y, box.width(), lineHeight);
        // The second rectangle is the lettering itself, from the top of the capitals to half the
        // descent below the baseline. With an ascent of 13, capitals of 10 and a descent of 4 it
        // runs from 3 to 15 below the row's top. It starts at the row's left edge, so it holds for
        // left-aligned text only.
        RecordText(line, font.pixelSize(), row,
                   QRectF(row.left(), row.top() + metrics.ascent() - metrics.capHeight(),
                          metrics.horizontalAdvance(line), metrics.capHeight() + metrics.descent() * 0.5));
        y += lineHeight;
    }
}

// The rounded card of slides and the stage picture, with a hard shadow on the paper.
QRectF Card(QPainter& p, const QSizeF& size, double radius, double shadow) {
    // The half pixel puts the one-pixel outline squarely on a pixel row at scale 1. For a width of
    // 466 and a shadow of 5 the card runs from 0.5 to 460.5 and its shadow ends at 465.5, just
    // inside the picture.
    const QRectF card(0.5, 0.5, size.width() - shadow - 1, size.height() - shadow - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Shadow());
    // The shadow comes first so that the card covers all of it but the right and bottom edges.
    p.drawRoundedRect(card.translated(shadow, shadow), radius, radius);
    p.setPen(QPen(P::Rule(), 1));
    p.setBrush(P::Card());
    p.drawRoundedRect(card, radius, radius);
    return card;
}

// The title band at the top of a card; returns the band's rectangle.
QRectF Band(QPainter& p, const QRectF& card, double radius, double height) {
    // Cutting the card's own rounded outline with a plain rectangle gives a band with round top
    // corners and a straight lower edge.
    QPainterPath band;
    band.addRoundedRect(card, radius, radius);
    QPainterPath top;
    top.addRect(QRectF(card.left(), card.top(), card.width(), height));
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawPath(band.intersected(top));
    p.setBrush(P::Accent());
    // The accent strip lies below the rectangle that is returned, so callers must start their
    // content more than 2.5 pixels under the band.
    p.drawRect(QRectF(card.left() + 1, card.top() + height, card.width() - 2, 2.5));
    return QRectF(card.left(), card.top(), card.width(), height);
}

// Paper: the base colour with fine grain and faint fibres, the same on every run.
void PaintPaper(QImage& image) {
    image.fill(P::Paper());
    // The fixed seed makes the grain repeatable; adding, removing or reordering a draw changes
    // everything drawn after it.
    QRandomGenerator random(0x2f3e5d7);
    const QColor base = P::Paper();
    for (int y = 0; y < image.height(); ++y) {
        // Grain is written per real pixel, straight into memory as 32-bit values, so the image
        // must have a 32-bit format such as the RGB32 that Background uses. This happens before a
        // painter is opened on it.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Gives -3 to 3. One value serves all three channels, which varies the brightness and
            // leaves the hue nearly alone.
            const int grain = int(random.bounded(7)) - 3;
            line[x] = qRgb(std::clamp(base.red() + grain, 0, 255), std::clamp(base.green() + grain, 0, 255),
                           std::clamp(base.blue() + grain - 1, 0, 255));
        }
    }
    QPainter p(&image);
    Smooth(p);
    QColor fibre = P::PaperShade();
    fibre.setAlpha(70);
    p.setPen(QPen(fibre, 0.8));
    // Fibres and shading in layout pixels, so a doubled picture shows the same paper.
    const QSizeF size = image.deviceIndependentSize();
    const int width = qRound(size.width());
    const int height = qRound(size.height());
    // One fibre to 900 square layout pixels: an area of 640 by 480 gets 341.
    const int fibres = width * height / 900;
    for (int i = 0; i < fibres; ++i) {
        const QPointF from(random.bounded(width), random.bounded(height));
        // Each fibre reaches at most 7 pixels sideways and 3 up or down, so the fibres lie mostly
        // flat.
        const QPointF to = from + QPointF(random.bounded(14.0) - 7, random.bounded(6.0) - 3);
        p.drawLine(from, to);
    }
    const QRect area(0, 0, width, height);
    // The tint starts at 0.6 of the radius. For 640 by 480 the radius is 480, so the shading
    // begins 288 from the centre, and the corners, 400 away, get a little over half of the full
    // tint.
    QRadialGradient vignette(area.center(), width * 0.75);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0x6b, 0x55, 0x30, 40));
    p.fillRect(area, vignette);
}

void Wordmark(QPainter& p, const QRectF& box, int pixelSize, Qt::Alignment align, const QColor& color) {
    p.setFont(P::Serif(pixelSize, true));
    p.setPen(color);
    p.drawText(box, int(align), QStringLiteral("Zenfold"));
}

void PaintMainMenu(QPainter& p, const ScreenLayout& layout, const QStringList& labels) {
    // This scale fits the positions and fonts to the window layout and is separate from the canvas
    // scale, which only adds pixels. Font sizes are cut to whole pixels.
    const double s = layout.scale;
    // Heading on the left; the large leave button sits in the top-right corner.
    p.setFont(P::Serif(int(32 * s), true));
    p.setPen(P::Brand());
    p.drawText(QRectF(22 * s, 22 * s, 480 * s, 44 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zenfold Overview"));
    p.setFont(P::Sans(int(14 * s)));
    p.setPen(P::InkSoft());
    p.drawText(QRectF(24 * s, 68 * s, 480 * s, 22 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A guided tour of accounting for your small business"));
    p.setPen(QPen(P::Accent(), 2.5 * s));
    p.drawLine(QPointF(24 * s, 96 * s), QPointF(120 * s, 96 * s));
    p.setFont(P::Sans(int(13 * s), true));
    p.setPen(P::Ink());
    p.drawText(QRectF(24 * s, 118 * s, 560 * s, 36 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Click a topic to see and hear how it works."));

    // The boxes are drawn from the hot spots' own rectangles, so moving a spot moves its picture
    // too. The small inset leaves a gap between neighbours.
    for (const HotSpot& spot : MenuHotSpots()) {
        const QRectF area = layout.FromTwips(spot.twips).adjusted(3 * s, 4 * s, -3 * s, -4 * s);
        p.setPen(QPen(P::Rule(), 1));
        p.setBrush(P::Card());
        p.drawRoundedRect(area, 6 * s, 6 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(P::Brand());
        const double badge = area.height() * 0.62;
        const QRectF bullet(area.left() + 7 * s, area.center().y() - badge / 2, badge, badge);
        p.drawEllipse(bullet);
        p.setPen(QPen(Qt::white, 2.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = bullet.center();
        const double a = badge * 0.18;
        // A chevron pointing right: with an arm of 5 its points lie at (-3, -6), (4, 0) and (-3,
        // 6) from the badge's centre.
        p.drawPolyline(QPolygonF{c + QPointF(-a * 0.6, -a * 1.2), c + QPointF(a * 0.8, 0),
                                 c + QPointF(-a * 0.6, a * 1.2)});
        // Topics count from 1 and the labels from 0. A missing label comes back as an empty
        // string, which leaves the box without text instead of failing.
        const QString label = labels.value(spot.TopicNo - 1);
        // The 14 taken from the width is the gap of 9 after the badge plus a margin of 5 at the
        // right.
        const QRectF text(bullet.right() + 9 * s, area.top(), area.right() - bullet.right() - 14 * s,
                          area.height());
        QStringList lines;
        const QFont font =
            FitText(label, text.width(), 1, {int(17 * s), int(15 * s), int(13 * s)}, true, lines);
        DrawLines(p, text, lines, font, P::Ink(), Qt::AlignLeft);
    }
}

void PaintGroupScreen(QPainter& p, const ScreenLayout& layout) {
    // A rule above the navigation buttons and the product's name beside them.
    p.setPen(QPen(P::Shadow(), 1));
    p.drawLine(QPointF(layout.buttonPanel.left(), layout.footerTop),
               QPointF(layout.size.width() - 12, layout.footerTop));
    // Partly transparent, so that the paper's grain shows through the name.
    QColor mark = P::Brand();
    mark.setAlpha(150);
    Wordmark(p,
             QRectF(layout.size.width() - 90 * layout.scale, layout.footerTop + 6, 80 * layout.scale,
                    layout.size.height() - layout.footerTop - 10),
             int(18 * layout.scale), Qt::AlignRight | Qt::AlignVCenter, mark);
}

// Only the wordmark is added to the paper here, in a slightly darkened paper shade so that it
// stays faint.
void PaintOpeningScreen(QPainter& p, const ScreenLayout& layout) {
    QColor mark = P::PaperShade().darker(112);
    Wordmark(p,
             QRectF(0, layout.size.height() - 60 * layout.scale, layout.size.width() - 18 * layout.scale,
                    50 * layout.scale),
             int(30 * layout.scale), Qt::AlignRight | Qt::AlignVCenter, mark);
}

// The card of a slide of that size, and the caption's lines and font on its title band.
QRectF SlideCard(const QSize& size) {
    // Must give the same rectangle as Card does for kSlideShadow, because captions are measured on
    // this one and drawn on that one.
    return QRectF(0.5, 0.5, size.width() - kSlideShadow - 1, size.height() - kSlideShadow - 1);
}

QFont SlideCaption(const QSize& size, const QString& caption, QStringList& lines) {
    const QRectF card = SlideCard(size);
    // Leaves 9 pixels on each side, the same margins PaintSlideCard draws with.
    const double width = card.width() - 18;
    // Two lines of caption where the drawing keeps room enough below them; on a smaller card a
    // caption that no size fits on one line still takes two rather than being cut short.
    if (card.height() < 140) {
        // Slides less than 145 high come here. One line at a smaller size is preferred to two at a
        // larger one: a caption that fits one line at 12 stays at 12, even if it would take two
        // lines at 14.
        QStringList oneLine;
        for (const int pixelSize : {14, 13, 12, 11})
            if (WrapText(caption, P::Sans(pixelSize, true), width, 1, oneLine)) {
                lines = oneLine;
                return P::Sans(pixelSize, true);
            }
    }
    // Tall cards come straight here and small ones only after failing on one line; a caption too
    // long for two lines at 11 is elided.
    return FitText(caption, width, 2, {14, 13, 12, 11}, true, lines);
}

} // namespace

// Runs the same fitting as the drawn slide, so the lines reported are the lines painted. It
// measures fonts, so a QGuiApplication must exist, though no image is made.
QStringList PicturePainter::SlideCaptionLines(const QSize& size, const QString& caption) {
    QStringList lines;
    SlideCaption(size, caption, lines);
    return lines;
}

namespace {

// A slide's card with its caption in the title band; the drawing goes below the band.
struct SlideCardFrame {
    QRectF card;
    // Height of the band alone, without the accent strip beneath it.
    double bandHeight = 0;
};

SlideCardFrame PaintSlideCard(QPainter& p, const QSize& size, const QString& caption) {
    const double radius = 7;
    const QRectF card = Card(p, size, radius, kSlideShadow);
    QStringList lines;
    const QFont font = SlideCaption(size, caption, lines);
    const double bandHeight = std::max(26.0, QFontMetricsF(font).height() * lines.size() + 10);
    const QRectF band = Band(p, card, radius, bandHeight);
    // Records and draws in the same box with the same lines and font, so what is checked is what
    // is seen.
    RecordLines(band.adjusted(9, 0, -9, 0), lines, font);
    DrawLines(p, band.adjusted(9, 0, -9, 0), lines, font, Qt::white, Qt::AlignLeft);
    return {card, bandHeight};
}

} // namespace

QImage PicturePainter::Slide(const QSize& size, const QString& caption, const QString& sentence,
                             int variant) {
    QImage image = Transparent(size);
    QPainter p(&image);
    Smooth(p);
    const SlideCardFrame frame = PaintSlideCard(p, size, caption);
    // The 10 pixels under the band clear the accent strip and leave some air above the drawing.
    const QRectF body = frame.card.adjusted(12, frame.bandHeight + 10, -12, -9);
    // The variant is used twice: in choosing the drawing and again in painting it.
    PaintIllustration(p, body, ChooseIllustration(caption, sentence, variant), variant);
    // Drawing has to be finished before the image is read for keying; every painter function here
    // keeps this order.
    p.end();
    return KeyOnGreen(image, P::Paper());
}

QImage PicturePainter::Slide(const QSize& size, const QString& caption, const ScreenMockup& screen) {
    QImage image = Transparent(size);
    QPainter p(&image);
    Smooth(p);
    const SlideCardFrame frame = PaintSlideCard(p, size, caption);
    // A mock-up gets narrower margins than an illustration, 7 and 6 pixels instead of 12 and 10,
    // and so more room for its detail.
    PaintScreenMockup(p, frame.card.adjusted(7, frame.bandHeight + 6, -7, -6), screen);
    p.end();
    return KeyOnGreen(image, P::Paper());
}

QImage PicturePainter::TitlePicture(const QString& title) {
    QStringList lines;
    const QFont font = FitText(title, kTitleMaximum.width() - 10, 1, {26, 24, 22, 20, 18}, true, lines, true);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(lines.value(0));
    // The picture is as wide as its text: lettering 150.3 wide gives 151 + 10 = 161, and the width
    // stops at 279. The height is fixed.
    const QSize size(std::min(kTitleMaximum.width(), int(std::ceil(textWidth)) + 10), kTitleMaximum.height());
    QImage image = Transparent(size);
    QPainter p(&image);
    Smooth(p);
    // The lettering has the top 29 pixels, the accent bar the next 3, and one row stays free.
    DrawLines(p, QRectF(0, 0, size.width(), 29), lines, font, P::Brand(), Qt::AlignHCenter);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Accent());
    p.drawRoundedRect(QRectF(size.width() / 2.0 - 22, 29, 44, 3), 1.5, 1.5);
    p.end();
    return KeyOnGreen(image, P::Paper());
}

QImage PicturePainter::StagePicture(const QString& heading, const QString& subtitle, int variant,
                                    const QStringList& related, const std::vector<ScreenMockup>& screens) {
    QImage image = Transparent(kStageSize);
    QPainter p(&image);
    Smooth(p);
    const double radius = 10;
    const QRectF card = Card(p, kStageSize, radius, 5);
    QStringList lines;
    const QFont font = FitText(heading, card.width() - 30, 1, {26, 24, 22, 20}, true, lines, true);
    const QRectF band = Band(p, card, radius, 46);
    DrawLines(p, band.adjusted(16, 0, -16, 0), lines, font, Qt::white, Qt::AlignLeft);
    const QRectF footer(card.left() + 16, card.bottom() - 40, card.width() - 32, 30);
    // A collage: the group's own drawing large, two of its introduction's beside it.
    std::vector<Illustration> chosen{ChooseIllustration(heading, {}, variant)};
    // At most two related headings add a drawing; one that leads to a drawing already chosen is
    // passed over and the next is tried.
    for (int i = 0; i < related.size() && chosen.size() < 3; ++i) {
        const Illustration next = ChooseIllustration(related[i], {}, variant + i + 1);
        if (std::find(chosen.begin(), chosen.end(), next) == chosen.end())
            chosen.push_back(next);
    }
    // Fills up to three from following variants. It ends only when three different drawings are
    // found, so ChooseIllustration must give enough different ones for consecutive variants. The
    // tile loop below relies on having three.
    for (int i = 1; chosen.size() < 3; ++i) {
        const Illustration next = ChooseIllustration({}, {}, variant + i);
        if (std::find(chosen.begin(), chosen.end(), next) == chosen.end())
            chosen.push_back(next);
    }
    // Starts 14 below the band and ends 8 above the footer: with the sizes used here, from 60.5 to
    // 264.5, a height of 204. Each small tile is then (204 - 10) / 2 = 97 high.
    const QRectF area(card.left() + 16, band.bottom() + 14, card.width() - 32,
                      footer.top() - band.bottom() - 22);
    const double gap = 10;
    const QRectF big(area.left(), area.top(), area.width() * 0.58, area.height());
    const double smallHeight = (area.height() - gap) / 2;
    const double smallLeft = big.right() + gap;
    const QRectF tiles[] = {
        big, QRectF(smallLeft, area.top(), area.right() - smallLeft, smallHeight),
        QRectF(smallLeft, area.top() + smallHeight + gap, area.right() - smallLeft, smallHeight)};
    for (size_t i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xee, 0xf3, 0xf9));
        p.drawRoundedRect(tiles[i], 8, 8);
        // Screens take the tiles in order and those after the third are left out. With a single
        // screen the large tile shows it, and the small ones show the second and third drawings
        // chosen.
        if (i < screens.size()) {
            // The screens the introduction showed, as on its slides.
            PaintScreenMockup(p, tiles[i].adjusted(7, 7, -7, -7), screens[i]);
            continue;
        }
        const double inset = i == 0 ? 16 : 9;
        PaintIllustration(p, tiles[i].adjusted(inset, inset, -inset, -inset), chosen[i], variant + int(i));
    }
    // "Choose a topic" with an arrow pointing to the buttons on the left.
    p.setPen(QPen(P::Accent(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft runs 26 pixels to the right of the tip and the head opens to the right, so the
    // arrow points left.
    const QPointF tip(footer.left() + 2, footer.center().y());
    p.drawLine(tip, tip + QPointF(26, 0));
    p.drawPolyline(QPolygonF{tip + QPointF(8, -7), tip, tip + QPointF(8, 7)});
    QStringList subtitleLines;
    // The text starts 38 pixels in, past the arrow, and is fitted 40 narrower than the footer,
    // which leaves 2 to spare at the right.
    const QFont subtitleFont = FitText(subtitle, footer.width() - 40, 1, {15, 14, 13}, false, subtitleLines);
    DrawLines(p, footer.adjusted(38, 0, 0, 0), subtitleLines, subtitleFont, P::Ink(), Qt::AlignLeft);
    p.end();
    return KeyOnGreen(image, P::Paper());
}

QImage PicturePainter::Button(const QString& label, bool pressed) {
    QImage image = Canvas(kButtonSize, QImage::Format_RGB32);
    image.fill(P::Paper());
    QPainter p(&image);
    Smooth(p);
    // The inset keeps the 1.2 pixel outline wholly inside the picture.
    const QRectF face(1.5, 1.5, kButtonSize.width() - 3, kButtonSize.height() - 3);
    const double radius = 7;
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    // The released face darkens downwards from white; the pressed one is darkest at the top, as if
    // shaded by its upper rim.
    if (pressed) {
        fill.setColorAt(0, P::Brand().darker(125));
        fill.setColorAt(1, P::Brand());
    } else {
        fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
        fill.setColorAt(1, P::BrandLight());
    }
    p.setPen(QPen(pressed ? P::Brand().darker(160) : P::Brand(), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(face, radius, radius);
    // Light from the top left: a highlight on a raised face, a shadow inside a pressed one.
    QPainterPath inner;
    inner.addRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pressed ? QColor(0x0b, 0x22, 0x38) : QColor(0xff, 0xff, 0xff), pressed ? 2 : 1.2));
    p.save();
    // Only the top 45 per cent of the inner outline is drawn, 21.6 of 48 pixels. The clip must be
    // undone afterwards, or the accent bar and the label would be cut off too.
    p.setClipRect(QRectF(0, 0, kButtonSize.width(), kButtonSize.height() * 0.45));
    p.drawPath(inner);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? QColor(0xf2, 0xa6, 0x5a) : P::Accent());
    // The bar, like the label below, moves one pixel right and down when pressed, while the face
    // stays where it is.
    p.drawRoundedRect(QRectF(face.left() + 6 + (pressed ? 1 : 0), face.top() + 9 + (pressed ? 1 : 0), 4,
                             face.height() - 18),
                      2, 2);
    QStringList lines;
    const QRectF text = face.adjusted(16, 3, -6, -3).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    const QFont font = FitText(label, text.width(), 2, {13, 12, 11, 10}, true, lines);
    DrawLines(p, text, lines, font, pressed ? QColor(Qt::white) : P::Ink(), Qt::AlignHCenter);
    p.end();
    // The button fills its whole rectangle, so it needs no keyed surround.
    return WithoutPureGreen(image);
}

QImage PicturePainter::Background(int menuType, bool layout800, const QStringList& menuLabels) {
    const ScreenLayout& layout = layout800 ? ScreenLayout::Layout800() : ScreenLayout::Layout640();
    QImage image = Canvas(layout.size, QImage::Format_RGB32);
    // Must come before the painter below: PaintPaper writes the pixels directly and opens a
    // painter of its own, and an image can have only one active at a time.
    PaintPaper(image);
    QPainter p(&image);
    Smooth(p);
    // Any menu type other than 1 and 2 gets the opening screen; the labels matter for type 1
    // alone.
    if (menuType == 1)
        PaintMainMenu(p, layout, menuLabels);
    else if (menuType == 2)
        PaintGroupScreen(p, layout);
    else
        PaintOpeningScreen(p, layout);
    p.end();
    return WithoutPureGreen(image);
}

QImage PicturePainter::SmallBackground() {
    QImage image = Canvas(kSmallBackgroundSize, QImage::Format_RGB32);
    image.fill(P::Paper());
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawRoundedRect(QRectF(0.5, 0.5, kSmallBackgroundSize.width() - 1, kSmallBackgroundSize.height() - 1),
                      4, 4);
    p.setBrush(P::Accent());
    p.drawRect(QRectF(3, kSmallBackgroundSize.height() - 4.5, kSmallBackgroundSize.width() - 6, 1.5));
    p.setFont(P::Serif(14, true));
    p.setPen(Qt::white);
    // The text box is centred at 7 rather than at the picture's middle, 9, which lifts the letter
    // away from the strip near the bottom.
    p.drawText(QRectF(0, -1, kSmallBackgroundSize.width(), kSmallBackgroundSize.height() - 2),
               Qt::AlignCenter, QStringLiteral("Z"));
    p.end();
    return WithoutPureGreen(image);
}

QImage PicturePainter::Paint(const MediaItem& item, int scale) {
    // Scales below 1 count as 1. The former value is put back after drawing, so painter functions
    // called directly on this thread afterwards draw at their usual scale.
    const int previous = std::exchange(tCanvasScale, std::max(1, scale));
    QImage picture = PaintAtCanvasScale(item);
    tCanvasScale = previous;
    return picture;
}

QImage PicturePainter::PaintAtCanvasScale(const MediaItem& item) {
    switch (item.kind) {
    case MediaKind::Slide:
        // A slide with a screen shows the mock-up, and its sentence and variant then go unused.
        return item.screen ? Slide(item.size, item.text, *item.screen)
                           : Slide(item.size, item.text, item.detail, item.variant);
    case MediaKind::TitlePicture:
        return TitlePicture(item.text);
    case MediaKind::StagePicture:
        return StagePicture(item.text, item.detail, item.variant, item.related, item.screens);
    case MediaKind::ButtonReleased:
        return Button(item.text, false);
    case MediaKind::ButtonPressed:
        return Button(item.text, true);
    case MediaKind::Background:
        return Background(item.menuType, item.layout800, item.menuLabels);
    case MediaKind::SmallBackground:
        return SmallBackground();
    // Sounds have no picture; the null image tells the caller so.
    case MediaKind::ClickSound:
    case MediaKind::Narration:
        return {};
    }
    // Reached only if the kind holds a value that is not in the enumeration.
    return {};
}

} // namespace tour::media
