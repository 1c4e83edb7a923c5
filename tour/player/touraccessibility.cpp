/*
 * Gives assistive tools a view of the tour window in which some controls are named buttons and the
 * slide on screen is the window's description. A factory given to Qt replaces the standard
 * interface for the main window and for kit controls that carry a marker property. The other half
 * turns the window's reports into names: ControlMade() marks and names the buttons, PictureSet()
 * looks up a picture's caption, and VisibilityChanging() keeps the order in which slide players
 * were shown. The last two share the caption map and the shown list, from which the description is
 * worked out anew after each change.
 */
#include "player/touraccessibility.h"

#include "content/catalogue.h"
#include "player/main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace tour {

namespace {

// The folder the build compiles the narration texts into.
constexpr const char* kNarrationFolder = ":/tour/narration";
// Marks a control that MakeAccessibleButton made a button.
constexpr const char* kButtonProperty = "zfAccessibleButton";

// The length is passed along because a string_view need not end in a null character.
QString FromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A tour control that acts as a button: pressing it through the assistive tool clicks it.
class TourButtonAccessible : public QAccessibleWidget {
public:
    explicit TourButtonAccessible(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Button) {}

    // A button the keyboard's focus ring stands on is focused, as the focus events say it is.
    QAccessible::State state() const override {
        // The ring is drawn by the window and is not Qt's own focus, so the focused flag is
        // overwritten from KeyboardFocus(). In a window that is not a Main, Qt's value stays.
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        if (const auto* window = qobject_cast<const Main*>(widget()->window())) {
            const std::optional<ControlId> ringed = window->KeyboardFocus();
            state.focused = ringed && window->Control(*ringed) == widget();
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // The click is invoked by name through the meta-object, so whatever is connected to the
    // control's clicked signal reacts as to a mouse click, and this class needs no knowledge of
    // the control's type. Other action names do nothing.
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The tour window, which Qt would call a plain client area, with what a listener can use: its named
// buttons and texts in their order. Pictures, hidden controls and the unnamed controls that only
// draw (the stage's picture holders, the focus ring) are left out.
class TourWindowAccessible : public QAccessibleWidget {
public:
    explicit TourWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Presented().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> shown = Presented();
        return index >= 0 && index < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(index)]
                                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> shown = Presented();
        const auto it = std::find(shown.begin(), shown.end(), child);
        return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    }

private:
    // Built afresh for each call, so an index holds just until a control is shown, hidden, renamed
    // or restacked. childCount(), child() and indexOfChild() share this one list and therefore
    // agree with each other. The order is that of the window's child objects.
    std::vector<QAccessibleInterface*> Presented() const {
        std::vector<QAccessibleInterface*> shown;
        for (QObject* object : widget()->children()) {
            if (!object->isWidgetType())
                continue;
            auto* control = static_cast<QWidget*>(object);
            // isHidden() tells of the control's own state, not of its parent's, so the list does
            // not come out empty merely because the window itself is not on screen.
            if (control->isWindow() || control->isHidden() || control->size().isEmpty())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            if (!accessible)
                continue;
            if (accessible->role() == QAccessible::Client && accessible->text(QAccessible::Name).isEmpty())
                continue;
            // A sub-topic button has no name until a picture with a caption is set on it; up to
            // then a listener would hear a button that says nothing.
            if (accessible->role() == QAccessible::Button && accessible->text(QAccessible::Name).isEmpty())
                continue;
            shown.push_back(accessible);
        }
        return shown;
    }
};

// Qt asks with the class name of the object and then of its base classes. Returning null leaves
// the object to Qt's other factories, which is how unmarked image and label controls keep their
// ordinary interface.
QAccessibleInterface* CreateAccessible(const QString& className, QObject* object) {
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Main::staticMetaObject.className()))
        return new TourWindowAccessible(widget);
    if (className != QLatin1String("fxkit::ImageControl") &&
        className != QLatin1String("fxkit::LabelControl"))
        return nullptr;
    return widget->property(kButtonProperty).toBool() ? new TourButtonAccessible(widget) : nullptr;
}

// Qt makes (and keeps) a widget's interface as soon as the widget reports a change, such as its
// title or its being shown; made again after the factory has been installed, it is ours.
void RemakeAccessible(QWidget& widget) {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
    // Deleting the kept interface makes the next query ask the factory again. Pointers to the old
    // interface are invalid from here on.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

// The property has to be set before the interface is remade, since CreateAccessible() reads it to
// choose the class. A second call for the same control just changes the name and leaves the
// interface, and pointers to it, intact.
void MakeAccessibleButton(QWidget& control, const QString& name) {
    if (!control.property(kButtonProperty).toBool()) {
        control.setProperty(kButtonProperty, true);
        RemakeAccessible(control);
    }
    control.setAccessibleName(name);
}

TourAccessibility::TourAccessibility(QWidget& window)
    : TourAccessibility(window, media::ReadNarrationTexts(QString::fromLatin1(kNarrationFolder))) {}

TourAccessibility::TourAccessibility(QWidget& window, media::NarrationTexts texts)
    : window_(window)
    , texts_(std::move(texts)) {
    RemakeAccessible(window_);
}

// Looks at the last two parts of the path and ignores the rest. "/opt/tour\Topic13\71up.png" gives
// folder "Topic13" and file "71up.png", so topic 13 is searched for that file. If the folder is
// not a topic folder, or the topic or file is not found, the lookup goes on with "\folder\file" in
// the general captions. A bare file name gives an empty caption.
QString TourAccessibility::CaptionOf(const QString& path) const {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]+"));
    const QStringList parts = path.split(separators, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {};
    const QString& folder = parts[parts.size() - 2];
    const QString& file = parts.back();
    static const QRegularExpression topicFolder(QStringLiteral("^topic(\\d+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = topicFolder.match(folder); match.hasMatch())
        if (const media::TopicNarration* topic = texts_.Topic(match.captured(1).toInt()))
            if (const media::SlideText* slide = topic->Find(file))
                return slide->caption;
    return texts_.Caption(u'\\' + folder + u'\\' + file);
}

QString TourAccessibility::GroupTitle(int group) const {
    for (const MenuGroup& menuGroup : kMenuGroups)
        if (menuGroup.TopicNo == group)
            return CaptionOf(FromView(menuGroup.titlePicture));
    return {};
}

// Controls not listed here keep the interface Qt gives them. A hot spot's index is its group
// number, from which its name is found.
void TourAccessibility::ControlMade(ControlId id, QWidget& control) const {
    switch (id.name) {
    case ControlName::HotSpot:
        MakeAccessibleButton(control, GroupTitle(id.index));
        break;
    case ControlName::Button:
        MakeAccessibleButton(control, QString()); // named by its picture
        break;
    // The stored pictures' words.
    case ControlName::MainBut:
        MakeAccessibleButton(control, QStringLiteral("main menu"));
        break;
    case ControlName::QuitBut:
        MakeAccessibleButton(control, QStringLiteral("leave overview"));
        break;
    case ControlName::BigQuit:
        MakeAccessibleButton(control, QStringLiteral("Leave Overview"));
        break;
    default:
        break;
    }
}

bool TourAccessibility::IsSlidePlayer(ControlName name) {
    return name == ControlName::BitmapPlayer || name == ControlName::TheStage;
}

// An empty path or a picture without a caption clears the old name or caption, so no stale words
// remain. The description is refreshed at once because the player may already be on screen.
void TourAccessibility::PictureSet(ControlId id, QWidget& control, const QString& path) {
    const QString caption = path.isEmpty() ? QString() : CaptionOf(path);
    if (id.name == ControlName::Button || id.name == ControlName::TopicArea)
        control.setAccessibleName(caption);
    if (IsSlidePlayer(id.name)) {
        slideCaptions_[{id.name, id.index}] = caption;
        UpdateDescription();
    }
}

void TourAccessibility::VisibilityChanging(ControlId id, bool visible) {
    if (!IsSlidePlayer(id.name))
        return;
    const Key key{id.name, id.index};
    // Erasing first keeps each player in the list at most once, and showing one that is already
    // listed moves it to the end as the latest.
    std::erase(shown_, key);
    if (visible)
        shown_.push_back(key);
    UpdateDescription();
}

void TourAccessibility::UpdateDescription() {
    // The latest slide on screen that has a caption.
    QString description;
    // Players without a caption are passed over: with "A" shown first and then an uncaptioned
    // slide, the description stays "A". A player shown before it had a picture gets an empty entry
    // from the map's operator[].
    for (auto it = shown_.rbegin(); it != shown_.rend() && description.isEmpty(); ++it)
        description = slideCaptions_[*it];
    // Setting a description notifies assistive tools, so an unchanged one is not set again.
    if (window_.accessibleDescription() != description)
        window_.setAccessibleDescription(description);
}

} // namespace tour
