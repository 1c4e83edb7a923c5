#pragma once
// Draws every picture of the tour from its planned item: slides and stage pictures as cards on
// transparent green, title pictures as lettering on green, sub-topic buttons in their released and
// pressed looks, and the window backgrounds. Which file is drawn when is the generator's business.

#include "media/mediaplan.h"

#include <QImage>

namespace tour::media {

class PicturePainter {
public:
    // The picture for a planned item, or a null image for items that are sounds. At a scale of 2
    // the same picture is drawn at twice as many pixels each way, for displays scaled by 200 per
    // cent: its layout is the same, only finer.
    static QImage Paint(const MediaItem& item, int scale = 1);

    static QImage Slide(const QSize& size, const QString& caption, const QString& sentence, int variant);
    // A slide whose drawing is a mock-up of one of Zenfold's screens.
    static QImage Slide(const QSize& size, const QString& caption, const ScreenMockup& screen);
    // The lines a slide of that size writes its caption in; a caption too long for the slide
    // even on two lines ends in an ellipsis.
    static QStringList SlideCaptionLines(const QSize& size, const QString& caption);
    static QImage TitlePicture(const QString& title);
    // The group's stage picture: its heading over a collage of the screens its introduction
    // showed (or drawings chosen for the heading where there are none).
    static QImage StagePicture(const QString& heading, const QString& subtitle, int variant,
                               const QStringList& related = {},
                               const std::vector<ScreenMockup>& screens = {});
    static QImage Button(const QString& label, bool pressed);
    static QImage Background(int menuType, bool layout800, const QStringList& menuLabels);
    static QImage SmallBackground();

    static constexpr QSize kTitleMaximum{279, 33};
    static constexpr QSize kStageSize{466, 318};
    static constexpr QSize kButtonSize{131, 48};
    static constexpr QSize kSmallBackgroundSize{25, 18};

private:
    static QImage PaintAtCanvasScale(const MediaItem& item);
};

} // namespace tour::media
