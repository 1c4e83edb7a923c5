/*
 * Checks message boxes along both routes: handed to a hook, and shown as a real QMessageBox. The
 * hook test records the requests and needs no event loop. The real-box tests block inside
 * ShowMessageBox, so each first queues a zero-delay timer whose handler runs in the box's own
 * event loop, copies what it sees into locals and presses OK. The expectations are then checked
 * once the call has returned.
 */
#include "appframe/messagebox.h"

#include "appframe/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

namespace appframe {
namespace {

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override { app_.SetTitle("Tabulo Windows Application"); }
    // The hook is shared by the whole process and captures a test's locals by reference, so it is
    // removed before the next test, which may need the real box.
    void TearDown() override { SetMessageBoxHook({}); }
    Application app_;
};

TEST_F(MessageBoxTest, HookReceivesTheRequestWithTheTitleAsDefaultCaption) {
    std::vector<MessageRequest> requests;
    bool activeInside = false;
    SetMessageBoxHook([&](const MessageRequest& request) {
        requests.push_back(request);
        // Overwritten by each request, so the value checked below comes from the second box.
        activeInside = MessageBoxActive();
    });
    QWidget parent;
    ShowMessageBox(&parent, "Please enter a number.");
    ShowMessageBox(nullptr, "Other", MessageIcon::Stop, "Own caption");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].parent, &parent);
    EXPECT_EQ(requests[0].text, "Please enter a number.");
    EXPECT_EQ(requests[0].caption, "Tabulo Windows Application");
    EXPECT_EQ(requests[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(requests[1].caption, "Own caption");
    EXPECT_EQ(requests[1].icon, MessageIcon::Stop);
    EXPECT_TRUE(activeInside);
    EXPECT_FALSE(MessageBoxActive());
}

TEST_F(MessageBoxTest, RealBoxIsModalWithOneOkButtonTheCaptionAndTheIcon) {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool active = false;
    QColor background;
    Qt::WindowType type = Qt::Widget;
    Qt::WindowModality modality = Qt::NonModal;
    bool titled = false;
    app_.SetDialogBkColor(QColor(190, 191, 192), Qt::black);
    // Queued before the box exists, because ShowMessageBox returns only after the box has been
    // answered.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        background = box->palette().color(QPalette::Window);
        active = MessageBoxActive();
        type = box->windowType();
        modality = box->windowModality();
        titled = box->windowFlags().testFlag(Qt::WindowTitleHint);
        // Comes last: the click ends exec(), and the box is a local of the function that shows it,
        // so everything needed must be copied out before.
        box->button(QMessageBox::Ok)->click();
    });
    // A plain widget, not a TemplateDialog, so the box finds no dialog to ask and takes the
    // default colours set above.
    QWidget parent;
    parent.show();
    ShowMessageBox(&parent, "Value is too big.");
    EXPECT_EQ(caption, "Tabulo Windows Application");
    EXPECT_EQ(text, "Value is too big.");
    // No icon was passed, so the default Exclamation applies, which maps to Warning.
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(background, QColor(190, 191, 192)) << "message boxes take the dialog colours";
    EXPECT_TRUE(active);
    EXPECT_FALSE(MessageBoxActive());
    // A sheet has no frame where the client draws the frames (Wayland): the caption would be lost.
    EXPECT_EQ(type, Qt::Dialog) << "a framed dialog, not a sheet";
    EXPECT_TRUE(titled);
    // Follows from the parent; a box without one is ApplicationModal.
    EXPECT_EQ(modality, Qt::WindowModal);
}

TEST_F(MessageBoxTest, RealBoxIsWideEnoughForItsWholeCaption) {
    const QString captions[] = {
        QStringLiteral("Tabulo Windows Application"),
        QStringLiteral("Tabulo Windows Application, with a caption far longer than its text")};
    for (const QString& caption : captions) {
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            // The caption in the bold title font, with at least a title bar's height of room on
            // either side for its buttons.
            QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            titleFont.setBold(true);
            // Less than the box reserves, which is two title-bar heights on each side. With a
            // caption 200 wide and a bar 24 high, this asks for 248, while the spacer and the
            // grid's margins together come to 296.
            needed = QFontMetrics(titleFont).horizontalAdvance(caption) +
                     2 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            box->button(QMessageBox::Ok)->click();
        });
        ShowMessageBox(nullptr, QStringLiteral("Value is too big."), MessageIcon::Exclamation, caption);
        EXPECT_GE(width, needed) << caption.toStdString();
    }
}

} // namespace
} // namespace appframe
