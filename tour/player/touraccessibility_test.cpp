// The tour window as a screen reader finds it through Qt's accessibility interface: its hot spots
// and buttons are buttons named by what they show and pressed by the tool's action, and the window
// offers the caption of the slide on screen as its description.
#include "player/main.h"

#include "content/tourcontent.h"
#include "player/touraccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tour {
namespace {

ControlId Id(ControlName name, int index = 0) {
    return {name, index};
}

// Each test gets its own content and window. The window is constructed from content, so content
// has to be declared before it.
class TourAccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // TearDown() runs before the fixture's members are destroyed, while the engine can still be
    // called.
    void TearDown() override { window.Engine().KillTimers(); }

    // Asks Qt each time instead of keeping a pointer, because an interface is deleted when its
    // control is made a button. Gives null for a control the window does not have.
    QAccessibleInterface* Accessible(ControlId id) const {
        QWidget* control = window.Control(id);
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }
    std::string Description() const {
        // The cast is needed because Qt's query takes a non-const object; the description is just
        // read.
        return QAccessible::queryAccessibleInterface(const_cast<Main*>(&window))
            ->text(QAccessible::Description)
            .toStdString();
    }
    // A slide shown as the scripts show one: its picture under some data folder, then the reveal.
    void Show(int player, const char* picture) {
        // The picture comes first so that its caption is already stored when the player joins the
        // slides on screen. The "/opt/tour" part plays no role in the lookup, which uses the last
        // folder and the file name.
        window.SetPicture(Id(ControlName::BitmapPlayer, player),
                          QStringLiteral("/opt/tour") + QLatin1String(picture));
        window.SetVisible(Id(ControlName::BitmapPlayer, player), true);
    }

    TourContent content;
    Main window{content, true};
};

// The hot spots' names come from the captions of their groups' title pictures, so this also checks
// the path from menu group to narration text. The last three names are fixed words in the code.
TEST_F(TourAccessibilityTest, HotSpotsAndTheMenuAndLeaveButtonsAreButtonsNamedByWhatTheyShow) {
    const struct {
        ControlId id;
        const char* name;
    } buttons[] = {
        {Id(ControlName::HotSpot, 1), "Getting started"},
        {Id(ControlName::HotSpot, 2), "What's new"},
        {Id(ControlName::HotSpot, 3), "Professional tools"},
        {Id(ControlName::HotSpot, 4), "Online banking"},
        {Id(ControlName::HotSpot, 5), "Sales and customers"},
        {Id(ControlName::HotSpot, 6), "Banking"},
        {Id(ControlName::HotSpot, 7), "Purchases"},
        {Id(ControlName::HotSpot, 8), "Payroll"},
        {Id(ControlName::HotSpot, 9), "Reports"},
        {Id(ControlName::HotSpot, 10), "Taxes"},
        {Id(ControlName::MainBut), "main menu"},
        {Id(ControlName::QuitBut, 0), "leave overview"},
        {Id(ControlName::BigQuit), "Leave Overview"},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        QAccessibleInterface* control = Accessible(button.id);
        // Fatal, unlike the checks of role and name, because the lines below dereference the
        // pointer; the same goes for the action interface.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), QAccessible::Button);
        EXPECT_EQ(control->text(QAccessible::Name).toStdString(), button.name);
        ASSERT_NE(control->actionInterface(), nullptr);
        EXPECT_EQ(control->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    // The stage and its pictures are not buttons.
    EXPECT_NE(Accessible(Id(ControlName::TheStage))->role(), QAccessible::Button);
    // Slide players fall into the default case of ControlMade(), so they are not marked as
    // buttons.
    EXPECT_NE(Accessible(Id(ControlName::BitmapPlayer, 0))->role(), QAccessible::Button);
}

// Covers the whole way from the tool's press action through the control's clicked signal to the
// engine, which must then report group 7 as its topic.
TEST_F(TourAccessibilityTest, PressingAHotSpotThroughTheToolStartsItsGroupAsAClickDoes) {
    window.Engine().BuildMain();
    Accessible(Id(ControlName::HotSpot, 7))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.Engine().State().TopicNo, 7);
}

// The rows run in order on the same window: button 1 gets its second picture over the first and
// must keep its name.
TEST_F(TourAccessibilityTest, SubTopicButtonsAreNamedByTheirPictures) {
    const struct {
        int button;
        const char* picture;
        const char* name;
    } rows[] = {
        {1, "\\Topic13\\71up.png", "Company setup"},
        {1, "\\Topic13\\71dwn.png", "Company setup"}, // pressed, same words
        {2, "/topic3/75UP.PNG", "Recurring entries"}, // either slash, any case
        {3, "\\Topic14\\tt_up.png", "Time tracking"},
        {4, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        const ControlId button = Id(ControlName::Button, row.button);
        // The last row passes a null path, which must leave the button with an empty name. The
        // other rows put the data folder in front, as the scripts' paths have one.
        window.SetPicture(button, *row.picture ? QStringLiteral("/opt/tour") + QLatin1String(row.picture)
                                               : QString());
        QAccessibleInterface* control = Accessible(button);
        EXPECT_EQ(control->role(), QAccessible::Button);
        EXPECT_EQ(control->text(QAccessible::Name).toStdString(), row.name);
    }
}

// The steps build on each other, so their order matters: each expectation depends on which players
// the earlier lines left on screen.
TEST_F(TourAccessibilityTest, TheWindowDescribesItselfByTheLatestSlideOnScreen) {
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&window);
    // Qt's own interface for a plain widget would report a client area, so this role shows that
    // the factory's interface is in use.
    EXPECT_EQ(self->role(), QAccessible::Window);
    EXPECT_EQ(self->text(QAccessible::Name).toStdString(), "Zenfold Overview");
    EXPECT_EQ(Description(), "");
    Show(0, "\\Topic1\\T01S1P01.png");
    EXPECT_EQ(Description(), "Welcome to Zenfold");
    Show(1, "\\topic1\\t01s2p01.PNG");
    EXPECT_EQ(Description(), "Accounting for small business");
    // Player 0 was shown first and is still in the list, so hiding player 1 makes player 0's
    // caption the latest again.
    window.SetVisible(Id(ControlName::BitmapPlayer, 1), false);
    EXPECT_EQ(Description(), "Welcome to Zenfold") << "back to the slide still on screen";
    // A new picture on a player that is on screen is the slide now shown.
    window.SetPicture(Id(ControlName::BitmapPlayer, 0), QStringLiteral("/opt/tour\\Topic1\\T01S3P05.png"));
    EXPECT_EQ(Description(), "Choose a subject");
    // The stage's headline picture counts as a slide too.
    window.SetPicture(Id(ControlName::TheStage), QStringLiteral("/opt/tour\\Topic13\\getting.png"));
    // Player 0 is still on screen here; the stage wins because it was shown later.
    window.SetVisible(Id(ControlName::TheStage), true);
    EXPECT_EQ(Description(), "Getting started with Zenfold");
    window.SetVisible(Id(ControlName::TheStage), false);
    // Player 1 was hidden earlier, so with the stage and player 0 gone the list of shown slides is
    // empty.
    window.SetVisible(Id(ControlName::BitmapPlayer, 0), false);
    EXPECT_EQ(Description(), "") << "nothing on the stage";
}

TEST_F(TourAccessibilityTest, TheTreeHoldsOnlyTheShownNamedControlsInTheirOrder) {
    window.Engine().BuildMain();
    QAccessibleInterface* tour = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(tour, nullptr);
    // Without this an empty tree would pass the loop below with nothing checked.
    ASSERT_GT(tour->childCount(), 0);
    int buttons = 0;
    for (int i = 0; i < tour->childCount(); ++i) {
        QAccessibleInterface* child = tour->child(i);
        ASSERT_NE(child, nullptr);
        const auto* widget = static_cast<QWidget*>(child->object());
        SCOPED_TRACE(widget->objectName().toStdString());
        // child() and indexOfChild() must undo each other. This works on pointers because Qt hands
        // out the same interface for a control until it is deleted.
        EXPECT_EQ(tour->indexOfChild(child), i);
        EXPECT_FALSE(child->state().invisible);
        EXPECT_FALSE(widget->size().isEmpty());
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "nothing unnamed: no fillers";
        // Adds one for each child whose role is Button, since the comparison counts as 0 or 1.
        buttons += child->role() == QAccessible::Button;
    }
    EXPECT_EQ(buttons, 11) << "the ten hot spots and the leave arrow of the main menu";
    // What the main menu hides is out of the tree, and back in it when shown.
    const ControlId mainMenu = Id(ControlName::MainBut);
    // Has to hold first, or finding the button in the tree after it is shown would prove nothing.
    ASSERT_FALSE(window.IsVisible(mainMenu));
    // A hidden control still has an interface of its own, but the window's indexOfChild() gives -1
    // for it, so the test is for membership and not for existence.
    const auto holds = [&](ControlId id) {
        return tour->indexOfChild(QAccessible::queryAccessibleInterface(window.Control(id))) >= 0;
    };
    EXPECT_FALSE(holds(mainMenu));
    window.SetVisible(mainMenu, true);
    EXPECT_TRUE(holds(mainMenu));
}

TEST_F(TourAccessibilityTest, TheButtonUnderTheFocusRingIsTheFocusedOne) {
    window.Engine().BuildMain();
    // Collects each target that claims the focus, so comparing with a list of one catches a second
    // focused button as well as a missing one.
    const auto focusedButtons = [&] {
        std::vector<ControlId> focused;
        for (ControlId id : window.KeyboardTargets())
            if (Accessible(id)->state().focused)
                focused.push_back(id);
        return focused;
    };
    EXPECT_TRUE(focusedButtons().empty()) << "no ring, no focus";
    // Repeated so that the focus is seen to move: after each Tab the button the ring left must no
    // longer report itself focused. Which button comes next is not checked here.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(&window, Qt::Key_Tab);
        // Checked fatally because the optional is dereferenced in the lines that follow.
        ASSERT_TRUE(window.KeyboardFocus());
        EXPECT_EQ(focusedButtons(), std::vector<ControlId>{*window.KeyboardFocus()});
        EXPECT_TRUE(Accessible(*window.KeyboardFocus())->state().focusable);
    }
}

TEST(TourCaptions, APictureWithoutACaptionHasNone) {
    // A plain widget is enough, as the captions come from the texts compiled into the program and
    // not from the window.
    QWidget window;
    const TourAccessibility accessibility(window);
    // The folder names a topic but the file is not among the captions, so both the topic lookup
    // and the general one must come back empty. The next path has no topic folder and goes
    // straight to the general lookup.
    EXPECT_EQ(accessibility.CaptionOf(QStringLiteral("/opt/tour\\Topic1\\T01S9P99.png")), QString());
    EXPECT_EQ(accessibility.CaptionOf(QStringLiteral("/opt/tour\\generic\\main640.bmp")), QString());
    EXPECT_EQ(accessibility.CaptionOf(QStringLiteral("T01S1P01.png")), QString()) << "no folder";
    // The menu groups run from 1 to 10, so 11 matches none of them and the search ends with an
    // empty title.
    EXPECT_EQ(accessibility.GroupTitle(11), QString());
}

} // namespace
} // namespace tour
