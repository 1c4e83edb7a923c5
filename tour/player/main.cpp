/*
 * Builds the tour's window from the layout table and joins it to the engine in both directions.
 * The engine gets the window by reference, and methods such as SetVisible, Move and SetPicture act
 * on controls looked up by ControlId; clicks, keys, finished reveals and activation go back as
 * calls on the engine. Mouse and keyboard share ClickAction, so a key press does what a click
 * does. Sizes are converted between twips, layout pixels and Qt's logical pixels on the way. The
 * keyboard's place is kept in keyboardFocus_, and PlaceFocusRing must follow each change to it.
 */
#include "player/main.h"

#include "fxkit/imagecontrol.h"
#include "fxkit/labelcontrol.h"
#include "fxkit/pathresolve.h"
#include "layout/windowlayout.h"
#include "player/captionband.h"
#include "player/focusring.h"
#include "player/keyguide.h"
#include "player/storedpictures.h"
#include "player/touraccessibility.h"
#include "player/toursettings.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace tour {

namespace {

using SettingSetter = void (*)(fxkit::ImageControl&, int);

// Finds the setter by using the enum's value as the index, which is why the table must keep the
// enum's order; the static_assert stops the build if it does not. Lambdas without captures convert
// to plain function pointers, so the table can be constexpr. Settings that are switches treat any
// non-zero value as on.
SettingSetter SetterFor(ImageSetting setting) {
    static constexpr std::array<EnumEntry<ImageSetting, SettingSetter>, kImageSettingCount> kSetters{{
        {ImageSetting::TransitionStyle, [](fxkit::ImageControl& c, int v) { c.SetTransitionStyle(v); }},
        {ImageSetting::TransitionA, [](fxkit::ImageControl& c, int v) { c.SetTransitionA(v); }},
        {ImageSetting::TransitionB, [](fxkit::ImageControl& c, int v) { c.SetTransitionB(v); }},
        {ImageSetting::TransitionSwitch,
         [](fxkit::ImageControl& c, int v) { c.SetTransitionSwitch(v != 0); }},
        {ImageSetting::SecondStyle, [](fxkit::ImageControl& c, int v) { c.SetSecondStyle(v); }},
        {ImageSetting::ExtraSwitch, [](fxkit::ImageControl& c, int v) { c.SetExtraSwitch(v != 0); }},
        {ImageSetting::ExtraOption, [](fxkit::ImageControl& c, int v) { c.SetExtraOption(v); }},
        {ImageSetting::StartReveal, [](fxkit::ImageControl& c, int v) { c.SetStartReveal(v != 0); }},
    }};
    static_assert(InEnumOrder(kSetters), "kSetters follows the order of ImageSetting");
    return kSetters[static_cast<std::size_t>(setting)].value;
}

// Captions: text this many layout pixels high in the 640-pixel layout, scaled with the window in
// the 800-pixel one, on a band that ends this far above the row of the bottom buttons.
constexpr double kCaptionPixels640 = 14.0;
constexpr double kCaptionGap = 4.0;
constexpr double kCaptionMargin = 8.0; // between the band and the window's sides at the most

// What the keyboard can reach, each where it is visible; the reading order comes from the places.
constexpr ControlId kKeyboardControls[] = {
    {ControlName::BigQuit},    {ControlName::HotSpot, 1},  {ControlName::HotSpot, 2},
    {ControlName::HotSpot, 3}, {ControlName::HotSpot, 4},  {ControlName::HotSpot, 5},
    {ControlName::HotSpot, 6}, {ControlName::HotSpot, 7},  {ControlName::HotSpot, 8},
    {ControlName::HotSpot, 9}, {ControlName::HotSpot, 10}, {ControlName::Button, 1},
    {ControlName::Button, 2},  {ControlName::Button, 3},   {ControlName::Button, 4},
    {ControlName::Button, 5},  {ControlName::Button, 6},   {ControlName::QuitBut, 0},
    {ControlName::MainBut},
};

} // namespace

// A null clock means the system clock; a caller can pass its own to control time. The engine and
// the accessibility object are made before BuildControls, because that reports each new control to
// accessibility_ and connects signals to handlers that use engine_.
Main::Main(const TourContent& content, bool layout640, QWidget* parent, std::unique_ptr<Clock> clock)
    : QWidget(parent)
    , layout640_(layout640)
    , twipsPerPixel_(layout640 ? kTwipsPerPixel640 : kTwipsPerPixel800)
    , clock_(clock ? std::move(clock) : std::make_unique<SystemClock>())
    , sound_(std::make_unique<FxSoundBackend>()) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(ProgramIcon());
    // Qt then does not clear the background before painting, so paintEvent has to cover the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* display = screen())
        pixelRatio_ = display->devicePixelRatio();
    // Pictures are drawn at a whole multiple of the layout: a display ratio of 1.25 gives 1, and
    // 1.5 gives 2. The exact ratio is kept apart in pixelRatio_.
    layoutScale_ = std::max(1, qRound(pixelRatio_));
    // In the 640 layout the client area is 9450 / 15 = 630 by 6735 / 15 = 449 layout pixels,
    // before the conversion to logical ones.
    setFixedSize(qRound(ToLogical(TwipsToPixels(kClientWidthTwips, twipsPerPixel_))),
                 qRound(ToLogical(TwipsToPixels(kClientHeightTwips, twipsPerPixel_))));
    windowPicture_ = Paper();

    timers_ = new TimerBank(TimerBank::kIntervalMs, this);
    engine_ = std::make_unique<TourEngine>(*this, *sound_, *clock_, *timers_, content);
    accessibility_ = std::make_unique<TourAccessibility>(*this);
    BuildControls();
    // In front of every control, shown only when there is something to show.
    captionBand_ = new CaptionBand(this);
    // 15 / 12 = 1.25, so the 14-pixel caption text becomes 17.5 layout pixels in the larger
    // layout.
    const double scale = layout640 ? 1.0 : double(kTwipsPerPixel640) / kTwipsPerPixel800;
    captionBand_->SetTextPixels(qRound(ToLogical(kCaptionPixels640 * scale)));
    focusRing_ = new FocusRing(this);
    pausedMark_ = new PausedMark(this);
    // Made last, so it lies above the controls and the other overlays: Qt stacks a newer sibling
    // in front of older ones.
    keyGuide_ = new KeyGuide(this);
}

Main::~Main() {
    // The controls outlive the engine by a moment (they go with the window's base); nothing they
    // report then may reach it.
    for (const auto& [key, widget] : controls_)
        disconnect(widget, nullptr, this, nullptr);
}

// Makes one widget for each entry of the layout table, in table order, which is also the first
// stacking order. BigQuit, TheStage and BitmapPlayer with index 0 must be in the table, because
// the final restacking uses at(), which throws for a missing key.
void Main::BuildControls() {
    for (const ControlLayout& layout : WindowLayout()) {
        QWidget* widget = nullptr;
        if (layout.kind == ControlKind::Image) {
            auto* image = new fxkit::ImageControl(this);
            image->SetLayoutScale(layoutScale_);
            image->SetTransparentGreen(layout.transparentGreen);
            image->SetTransitionStyle(layout.transitionStyle);
            image->SetTransitionB(layout.transitionB);
            if (layout.stored != StoredPicture::None)
                image->SetStoredPicture(StoredPictureFor(static_cast<int>(layout.stored)));
            widget = image;
        } else {
            auto* label = new fxkit::LabelControl(this);
            label->SetCaption(QString::fromLatin1(layout.caption));
            QFont font(QString::fromLatin1(layout.fontFamily));
            font.setStyleHint(QFont::SansSerif);
            font.setPointSizeF(layout.fontPoints);
            font.setBold(layout.bold);
            label->setFont(font);
            widget = label;
        }
        widget->setObjectName(QString::fromLatin1(layout.objectName));
        const QRect& r = layout.twips;
        // Read before setGeometry replaces it; for a control with a stored picture this size is
        // put back below.
        const QSize picture = widget->size();
        widget->setGeometry(qRound(ToLogical(TwipsToPixels(r.x(), twipsPerPixel_))),
                            qRound(ToLogical(TwipsToPixels(r.y(), twipsPerPixel_))),
                            qRound(ToLogical(TwipsToPixels(r.width(), twipsPerPixel_))),
                            qRound(ToLogical(TwipsToPixels(r.height(), twipsPerPixel_))));
        // A stored picture keeps its own size; its control is placed at the design position.
        if (layout.stored != StoredPicture::None)
            widget->resize(picture);
        // The initial state is set without a reveal: nothing is on screen yet.
        widget->QWidget::setVisible(layout.visibleAtStart);
        // Name and index together are the key, so a table entry that repeats both would replace
        // the earlier widget here.
        controls_[{layout.id.name, layout.id.index}] = widget;
        ConnectControl(layout.id, widget);
        accessibility_->ControlMade(layout.id, *widget);
    }
    // Background's small picture lies inside BigQuit's area; on the main menu, where both are
    // shown, the leave arrow stays whole in front of it.
    controls_.at({ControlName::BigQuit, 0})->raise();
    // The picture players lie in front of the stage, so a slide's pure green shows the stage.
    controls_.at({ControlName::TheStage, 0})->stackUnder(controls_.at({ControlName::BitmapPlayer, 0}));
}

// One of the two casts is null, depending on the control's kind. The window is the context object
// of each connection, which is what lets the destructor cut them all with one disconnect per
// control.
void Main::ConnectControl(ControlId id, QWidget* widget) {
    auto* image = qobject_cast<fxkit::ImageControl*>(widget);
    auto* label = qobject_cast<fxkit::LabelControl*>(widget);
    // What starts or leaves something shows the pointing hand; the stage and its pictures do not.
    static constexpr ControlName kPointing[] = {ControlName::HotSpot, ControlName::Button,
                                                ControlName::MainBut, ControlName::QuitBut,
                                                ControlName::BigQuit};
    if (std::find(std::begin(kPointing), std::end(kPointing), id.name) != std::end(kPointing))
        widget->setCursor(Qt::PointingHandCursor);
    // An empty function tests as false, so controls without an action get no click connection.
    if (std::function<void()> action = ClickAction(id)) {
        if (image)
            connect(image, &fxkit::ImageControl::clicked, this, action);
        else if (label)
            connect(label, &fxkit::LabelControl::clicked, this, action);
    }
    // The end of a reveal is reported to the engine by separate handlers for the picture players
    // and the background.
    if (image && id.name == ControlName::BitmapPlayer)
        connect(image, &fxkit::ImageControl::transitionFinished, this,
                [this] { engine_->BitmapPlayer_TransitionFinished(); });
    if (image && id.name == ControlName::Background)
        connect(image, &fxkit::ImageControl::transitionFinished, this,
                [this] { engine_->Background_TransitionFinished(); });
}

// Gives what a click on the control does, or an empty function if it does nothing. ConnectControl
// stores the result for the mouse and KeyboardKey calls it directly. The index is copied into the
// lambda because the lambda outlives the id parameter.
std::function<void()> Main::ClickAction(ControlId id) {
    switch (id.name) {
    case ControlName::BitmapPlayer:
    case ControlName::TextPlayer:
    case ControlName::Background:
        return [this] { engine_->Stage_Click(); };
    case ControlName::HotSpot:
        return [this, group = id.index] { engine_->HotSpot_Click(group); };
    case ControlName::Button:
        return [this, button = id.index] { engine_->Button_Click(button); };
    case ControlName::MainBut:
        return [this] { engine_->MainBut_Click(); };
    case ControlName::QuitBut:
    case ControlName::BigQuit:
        return [this] { engine_->Leave_Click(); };
    case ControlName::TheStage:
    case ControlName::TopicArea:
        break;
    }
    return {};
}

// The picture is made at layoutScale_ and then marked with the display's ratio, so that at a ratio
// of 2 a picture 200 pixels wide takes 100 logical pixels. None gives a null image.
QImage Main::StoredPictureFor(int which) const {
    QImage picture;
    switch (static_cast<StoredPicture>(which)) {
    case StoredPicture::BigQuit:
        picture = BigQuitPicture(layoutScale_);
        break;
    case StoredPicture::MainBut:
        picture = MainButPicture(layoutScale_);
        break;
    case StoredPicture::QuitBut:
        picture = QuitButPicture(layoutScale_);
        break;
    case StoredPicture::None:
        break;
    }
    picture.setDevicePixelRatio(pixelRatio_);
    return picture;
}

QImage Main::Paper() const {
    QImage paper = PaperTexture(layoutScale_);
    paper.setDevicePixelRatio(pixelRatio_);
    return paper;
}

// The window's frame is counted in, and the screen's own origin is added so that the result is
// also right on a second display. On a screen 1920 wide, an outer width of 640 leaves 640 on each
// side.
void Main::CentreOnScreen() {
    if (const QScreen* display = screen()) {
        const QRect area = display->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
}

void Main::Start(const QString& programDir) {
    engine_->StartUp(programDir, layout640_);
}

// An unknown control gives a warning and null, so callers check the result before using it.
QWidget* Main::Control(ControlId control) const {
    const auto found = controls_.find({control.name, control.index});
    if (found == controls_.end()) {
        qWarning("rovex: the window has no control %s(%d)", NameOf(control.name), control.index);
        return nullptr;
    }
    return found->second;
}

// A missing control was already reported by Control, so the second warning is kept for a control
// that exists but is of the other kind.
fxkit::ImageControl* Main::Image(ControlId control) const {
    QWidget* widget = Control(control);
    auto* image = qobject_cast<fxkit::ImageControl*>(widget);
    if (widget && !image)
        qWarning("rovex: %s(%d) is not an image control", NameOf(control.name), control.index);
    return image;
}

// Goes back from logical to layout pixels, rounding each number by itself. An unknown control
// gives an empty rectangle.
QRect Main::LayoutGeometry(ControlId control) const {
    const QWidget* widget = Control(control);
    if (!widget)
        return {};
    const QRect g = widget->geometry();
    return {qRound(ToLayout(g.x())), qRound(ToLayout(g.y())), qRound(ToLayout(g.width())),
            qRound(ToLayout(g.height()))};
}

void Main::SetVisible(ControlId control, bool visible) {
    if (QWidget* widget = Control(control)) {
        // Told before an image control's reveal, so that the slide's caption is heard as it appears.
        accessibility_->VisibilityChanging(control, visible);
        widget->setVisible(visible);
    }
    // The ring goes with its control; the next key press starts again at the screen's first.
    if (!visible && keyboardFocus_ == control) {
        // Cleared first, because PlaceFocusRing reads it to decide whether there is still
        // something to ring.
        keyboardFocus_.reset();
        PlaceFocusRing();
    }
}

// Asks for the control's own hidden flag rather than Qt's isVisible, so the answer does not depend
// on whether the window itself is on screen. An unknown control counts as not visible.
bool Main::IsVisible(ControlId control) const {
    const QWidget* widget = Control(control);
    return widget && !widget->isHidden();
}

// Positions are in layout pixels, and a coordinate left out keeps its present value. If the
// control has the keyboard's place, the ring is moved along with it.
void Main::Move(ControlId control, std::optional<double> left, std::optional<double> top) {
    QWidget* widget = Control(control);
    if (!widget)
        return;
    const int x = left ? static_cast<int>(std::lround(ToLogical(*left))) : widget->x();
    const int y = top ? static_cast<int>(std::lround(ToLogical(*top))) : widget->y();
    widget->move(x, y);
    if (keyboardFocus_ == control)
        PlaceFocusRing();
}

void Main::Resize(ControlId control, int width, int height) {
    if (QWidget* widget = Control(control))
        widget->resize(qRound(ToLogical(width)), qRound(ToLogical(height)));
}

void Main::SetPicture(ControlId control, const QString& path) {
    fxkit::ImageControl* image = Image(control);
    if (!image)
        return;
    accessibility_->PictureSet(control, *image, path);
    // On a display scaled by a whole factor the control reads the picture's doubled file, drawn
    // one to one, sharp and in place.
    image->SetPicture(path);
}

// Reads a picture so that it covers the same area whichever file is found. With a display ratio of
// 1.5 and a layout scale of 2, a file 1260 wide with fileScale 2 gets the ratio 1.5, and one 630
// wide with fileScale 1 gets 0.75: both are 840 logical pixels wide. A file that is missing or
// cannot be loaded gives a null image.
QImage Main::ReadLayoutPicture(const QString& path) const {
    int fileScale = 1;
    const QString file = fxkit::ScaledPictureFile(path, layoutScale_, &fileScale);
    QImage picture;
    if (!file.isEmpty() && picture.load(file))
        picture.setDevicePixelRatio(fileScale * pixelRatio_ / layoutScale_);
    return picture;
}

void Main::SetSetting(ControlId control, ImageSetting setting, int value) {
    if (fxkit::ImageControl* image = Image(control))
        SetterFor(setting)(*image, value);
}

// The width is rounded to whole layout pixels before it becomes twips, so the result is a multiple
// of twipsPerPixel_: 100 pixels give 1500 in the 640 layout. An unknown control gives 0.
int Main::WidthTwips(ControlId control) const {
    const QWidget* widget = Control(control);
    return widget ? qRound(ToLayout(widget->width())) * twipsPerPixel_ : 0;
}

int Main::TwipsPerPixel() const {
    return twipsPerPixel_;
}

void Main::SetWindowPicture(const QString& path) {
    QImage picture = ReadLayoutPicture(path);
    // Without its file a screen shows the plain paper rather than the previous screen's picture.
    windowPicture_ = picture.isNull() ? Paper() : std::move(picture);
    update();
}

void Main::SetBusyCursor(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// False while another window of the program, such as the version box, is the active one.
bool Main::IsActiveWindow() const {
    return QApplication::activeWindow() == this;
}

void Main::ShowVersionBox(const QString& text) {
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kCaption), text, QMessageBox::Ok, this);
    // Runs its own event loop and returns only when the box is closed; timers can still fire in
    // the meantime.
    box.exec();
}

// The band ends just above the main menu button's place, which is known even while that button is
// hidden. Without the button it ends at the window's bottom edge. The width limit leaves the
// margin on both sides: 630 - 2 * 8 = 614.
void Main::ShowCaption(const QString& text) {
    const QWidget* bottomRow = Control({ControlName::MainBut});
    const int bottom = bottomRow ? bottomRow->y() - qRound(ToLogical(kCaptionGap)) : height();
    const int margin = qRound(ToLogical(kCaptionMargin));
    captionBand_->ShowText(text, width() / 2, bottom, width() - 2 * margin);
}

void Main::ShowPausedMark(bool shown) {
    if (shown)
        pausedMark_->ShowIn(rect());
    else
        pausedMark_->hide();
}

void Main::UseMute(bool muted, const QString& settingsPath) {
    // Removed before SetMuted, so that applying the start-up choice is not written back as if the
    // user had made it. With an empty path no handler is set again, and later changes are not
    // stored.
    engine_->onMutedChanged = nullptr;
    engine_->SetMuted(muted);
    if (settingsPath.isEmpty())
        return;
    engine_->onMutedChanged = [settingsPath](bool nowMuted) {
        // The settings are loaded afresh and one field is changed, so a captions choice saved
        // since then is kept. A failed write is only reported; the sound stays as chosen for this
        // run.
        TourSettings settings = TourSettings::Load(settingsPath);
        settings.muted = nowMuted;
        if (!settings.Save(settingsPath))
            std::fprintf(stderr, "rovex: %s cannot be written; the choice of sound is not remembered\n",
                         qPrintable(settingsPath));
    };
}

void Main::UseCaptions(bool shown, const QString& settingsPath) {
    CaptionPlayer& captions = engine_->Captions();
    // Same order as in UseMute: the old handler goes first, so SetShown with the start-up choice
    // writes nothing.
    captions.onShownChanged = nullptr;
    captions.SetShown(shown);
    if (settingsPath.isEmpty())
        return;
    captions.onShownChanged = [settingsPath](bool nowShown) {
        TourSettings settings = TourSettings::Load(settingsPath);
        settings.captionsShown = nowShown;
        if (!settings.Save(settingsPath))
            std::fprintf(stderr, "rovex: %s cannot be written; the captions' choice is not remembered\n",
                         qPrintable(settingsPath));
    };
}

void Main::CloseWindow() {
    // close() sends a close event, so this way out also passes through closeEvent and tells the
    // engine.
    close();
}

std::vector<ControlId> Main::KeyboardTargets() const {
    std::vector<std::pair<ControlId, QRect>> shown;
    for (const ControlId& id : kKeyboardControls)
        if (IsVisible(id))
            shown.emplace_back(id, Control(id)->geometry());
    // Reading order: rows from the top, each from the left; a control whose top lies above the
    // middle of a row's first control belongs to that row.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.second.top() < b.second.top(); });
    // The entries are sorted by top, so comparing with the last row is enough, and a row's first
    // entry is its highest. If that one has top 100 and height 40, its centre is at 119: a control
    // with top 110 joins the row, one with top 119 starts the next.
    std::vector<std::vector<std::pair<ControlId, QRect>>> rows;
    for (const auto& entry : shown) {
        if (rows.empty() || entry.second.top() >= rows.back().front().second.center().y())
            rows.emplace_back();
        rows.back().push_back(entry);
    }
    std::vector<ControlId> order;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
        for (const auto& entry : row)
            order.push_back(entry.first);
    }
    return order;
}

// Returns true if the key was used up here; otherwise the event goes on to Qt and to
// keyPressEvent. Shift and the keypad flag are ignored, while a key with Ctrl, Alt or Meta is left
// alone.
bool Main::KeyboardKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Tab:
        // Shift+Tab can arrive either as Tab with Shift or as Backtab, so both are handled.
        MoveKeyboardFocus(event.modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveKeyboardFocus(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveKeyboardFocus(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // With no ring there is nothing to press, and the key goes on to the engine as an ordinary
        // character.
        if (!keyboardFocus_)
            return false;
        // One click per press: a held key does not click again and again.
        if (!event.isAutoRepeat()) {
            // Copied, because the action may hide this very control, and SetVisible then clears
            // keyboardFocus_.
            const ControlId target = *keyboardFocus_;
            if (IsVisible(target))
                if (std::function<void()> action = ClickAction(target))
                    action();
        }
        // Repeats of a held key are used up too, so they do not reach the engine as characters.
        return true;
    }
    default:
        return false;
    }
}

// Moves by one place in the reading order, which is worked out afresh each time because the
// visible controls change with the screen. With nothing to reach, the place is cleared and the
// ring goes.
void Main::MoveKeyboardFocus(int step) {
    const std::vector<ControlId> targets = KeyboardTargets();
    if (targets.empty()) {
        keyboardFocus_.reset();
    } else {
        const auto at =
            keyboardFocus_ ? std::find(targets.begin(), targets.end(), *keyboardFocus_) : targets.end();
        const int count = int(targets.size());
        // With no place yet, or one that is no longer on the list, a forward step starts at the
        // first control and a backward step at the last. Otherwise the index wraps. The extra +
        // count is needed because C++ gives a negative remainder: from 0 back among 11 controls,
        // (-1 % 11 + 11) % 11 = 10.
        const int index = at == targets.end() ? (step > 0 ? 0 : count - 1)
                                              : ((int(at - targets.begin()) + step) % count + count) % count;
        keyboardFocus_ = targets[size_t(index)];
    }
    PlaceFocusRing();
    if (keyboardFocus_) {
        // Assistive tools follow the ring and read the control's name.
        if (QWidget* widget = Control(*keyboardFocus_)) {
            QAccessibleEvent focus(widget, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

void Main::PlaceFocusRing() {
    const QWidget* widget = keyboardFocus_ ? Control(*keyboardFocus_) : nullptr;
    // Without a control the ring gets an empty rectangle, which hides it.
    focusRing_->Ring(widget ? widget->geometry() : QRect());
}

// Keys are offered in a fixed order: to the open guide, to the keys that open it, to KeyboardKey,
// and last through QWidget::event to keyPressEvent. Activation changes are told to the engine and
// still passed on to Qt.
bool Main::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The key guide takes the first key while it is open, and only closes (a modifier alone,
        // as on the way to "?", is no key yet).
        const bool modifierOnly = key.key() == Qt::Key_Shift || key.key() == Qt::Key_Control ||
                                  key.key() == Qt::Key_Alt || key.key() == Qt::Key_Meta ||
                                  key.key() == Qt::Key_AltGr;
        if (keyGuide_->isVisible() && !modifierOnly) {
            keyGuide_->hide();
            event->accept();
            return true;
        }
        // The text is compared rather than the key code, so "?" works wherever the keyboard layout
        // puts it.
        if (key.key() == Qt::Key_F1 || key.text() == QLatin1String("?")) {
            keyGuide_->Open();
            event->accept();
            return true;
        }
        // Before the widget's own handling, which would take Tab to move the focus among children.
        if (KeyboardKey(key)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::WindowActivate:
        engine_->Activated();
        break;
    case QEvent::WindowDeactivate:
        engine_->FocusLost();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Main::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Covers what the picture leaves free or shows through, since Qt does not clear the window
    // first.
    painter.fillRect(rect(), palette().window());
    painter.drawImage(QPointF(0, 0), windowPicture_);
}

// A left press on the bare window counts as a click on the stage. Other buttons are accepted
// without effect.
void Main::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        engine_->Stage_Click();
    event->accept();
}

void Main::keyPressEvent(QKeyEvent* event) {
    // Control letters arrive as their character codes 1-26 (Ctrl+R is 18), as the tour expects.
    int charCode = 0;
    const int key = event->key();
    // Tested before the text, so a control letter gives its code whatever text the event carries:
    // Ctrl+C is 3. Otherwise the first UTF-16 unit of the text is used.
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        charCode = key - Qt::Key_A + 1;
    else if (key == Qt::Key_Escape)
        charCode = 27;
    else if (!event->text().isEmpty())
        charCode = event->text().front().unicode();
    // Keys without a code, such as a modifier alone, leave 0 and are not sent to the engine.
    if (charCode != 0)
        engine_->KeyPress(charCode);
    event->accept();
}

void Main::closeEvent(QCloseEvent* event) {
    // The engine hears of the closing while the window and its controls still exist. The close is
    // then accepted without asking.
    engine_->Closing();
    event->accept();
}

} // namespace tour
