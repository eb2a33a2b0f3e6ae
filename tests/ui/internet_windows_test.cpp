/*
 * Tests the connection window (Form12), the internet window (Form14) and the download window
 * (Form13), starting from a game whose operating system is set so that the button "Интернет"
 * (button 34) is enabled. Links are labels clicked at their centre; the view's page lists tell
 * which controls belong to each page. Money moves, progress bars and control places are checked
 * against the rules and the design in twips.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "side_windows/internet.h"
#include "ui/download_window_view.h"
#include "ui/internet_window_view.h"
#include "ui/twips.h"
#include "ui_fixture.h"

using game::FormId;
using side_windows::InternetPage;
using testing_support::UiTest;

namespace {

/// A started game whose gate has opened the button "Интернет".
class InternetWindowsTest : public UiTest {
protected:
    InternetWindowsTest() : main(startGame())
    {
        // The advance lets the game act on the new system before any test clicks.
        game().state().operatingSystem = "Windows 2000";
        advance(100);
    }

    template <class T = QWidget>
    T* control(FormId form, const char* name)
    {
        QWidget* window = widget(form);
        // Null when the form has no window, or when no child of type T has that name.
        return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    void clickOn(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        // Clicking the centre keeps the click inside small labels used as links.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }

    /// Clicks "Интернет" and waits out the connection.
    void connect()
    {
        clickOn(main->button(34));
        advance(10000);
    }

    /// Whether a window's picture is more than one colour.
    static bool drawn(QWidget* w)
    {
        // Sampling every third pixel against the top-left one tells a drawn window from a plain
        // fill; the first differing pixel ends the scan.
        const QImage image = w->grab().toImage();
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (image.pixel(x, y) != first)
                    return true;
        return false;
    }

    ui::MainWindowView* main;
};

}  // namespace

TEST_F(InternetWindowsTest, ButtonDialsAndTheInternetWindowReplacesTheConnectionWindow)
{
    EXPECT_TRUE(main->button(34)->isEnabled());
    clickOn(main->button(34));
    QWidget* connection = widget(FormId::Form12);
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->isVisible());
    EXPECT_EQ(control<QLabel>(FormId::Form12, "Label1")->text(), QStringLiteral("Соединение с dial.kvorrel"));
    EXPECT_TRUE(drawn(connection));

    // Command1 of the connection window goes ahead; after advance(10000) there has been a beep,
    // and the connection window has hidden and given way to the internet window.
    clickOn(control(FormId::Form12, "Command1"));
    advance(10000);
    EXPECT_GT(platform.beeps, 0);
    EXPECT_FALSE(connection->isVisible());
    QWidget* internet = widget(FormId::Form14);
    ASSERT_NE(internet, nullptr);
    EXPECT_TRUE(internet->isVisible());
    EXPECT_TRUE(drawn(internet));
}

TEST_F(InternetWindowsTest, LinksShowTheirPageAndTheCloseBoxDestroysTheWindow)
{
    connect();
    auto* internet = view<ui::InternetWindowView>(FormId::Form14);
    ASSERT_NE(internet, nullptr);
    auto visible = [&](InternetPage page) {
        bool all = true;
        for (QWidget* w : internet->page(page))
            all = all && w->isVisible();
        return all;
    };
    // The internet window opens on the download page; controls of other pages, such as Command1
    // and Label15, are hidden.
    EXPECT_TRUE(visible(InternetPage::Download));
    EXPECT_FALSE(control(FormId::Form14, "Command1")->isVisible());
    EXPECT_FALSE(control(FormId::Form14, "Label15")->isVisible());

    clickOn(control(FormId::Form14, "Label1"));
    EXPECT_TRUE(visible(InternetPage::Bank));
    EXPECT_FALSE(control(FormId::Form14, "Label4")->isVisible());
    EXPECT_FALSE(control(FormId::Form14, "Label19")->isVisible());
    // The progress bar keeps filling while the bank page is shown: 50 after advance(500).
    advance(500);
    EXPECT_EQ(control<QProgressBar>(FormId::Form14, "ProgressBar1")->value(), 50);

    clickOn(control(FormId::Form14, "Label3"));
    EXPECT_TRUE(visible(InternetPage::Virus));
    EXPECT_FALSE(control(FormId::Form14, "Text1")->isVisible());
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("50"));

    // The close box destroys the internet window: the widget is gone and the form no longer
    // exists.
    widget(FormId::Form14)->close();
    QApplication::processEvents();
    EXPECT_EQ(widget(FormId::Form14), nullptr);
    EXPECT_FALSE(game().form(FormId::Form14)->exists());
}

TEST_F(InternetWindowsTest, TypedAmountsReachTheirTransfer)
{
    game().state().englishLearned = "Да";
    game().state().programmingLevel = "2";
    game().state().graphicsLevel = "3";
    connect();
    clickOn(control(FormId::Form14, "Label1"));
    auto* box = control<QLineEdit>(FormId::Form14, "Text1");
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    // Typing with all selected replaces the "0", so the box holds exactly the typed text.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("abc"));
    clickOn(control(FormId::Form14, "Command1"));
    // A non-numeric amount gives one message and the game goes on.
    EXPECT_FALSE(game().ended());
    EXPECT_EQ(platform.texts(), (std::vector<std::string>{"Сумма должна быть числом"}));

    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12.5"));
    clickOn(control(FormId::Form14, "Command1"));
    // A fractional amount of 12.5 is accepted: the money label shows 212.5 and the box keeps what
    // was typed.
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("212.5"));
    EXPECT_EQ(box->text(), QStringLiteral("12.5"));
}

TEST_F(InternetWindowsTest, DownloadWindowShowsTheBarAndThePacketAndKeepsItsPlace)
{
    connect();
    clickOn(control(FormId::Form14, "Label9"));
    auto* download = view<ui::DownloadWindowView>(FormId::Form13);
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->isVisible());
    EXPECT_TRUE(drawn(download));
    // The packet starts at twips (1920, 1080) as a square 255 twips wide.
    EXPECT_EQ(download->packet()->geometry(), ui::twipsRect(1920, 1080, 255, 255));

    download->close();  // no close box: the window stays
    QApplication::processEvents();
    EXPECT_TRUE(download->isVisible());

    clickOn(control(FormId::Form13, "Command1"));
    advance(100);
    // After advance(100) the bar is at 1 and the packet has jumped to x 4200 twips; by
    // advance(10000) in all the window hides and the bar is reset.
    EXPECT_EQ(download->bar()->value(), 1);
    EXPECT_EQ(download->packet()->pos(), ui::twipsRect(4200, 1080, 255, 255).topLeft());
    advance(9900);
    EXPECT_FALSE(download->isVisible());
    EXPECT_EQ(download->bar()->value(), 0);
}

TEST_F(InternetWindowsTest, ControlsSitAsDesignedInsideTheirWindows)
{
    connect();
    // These two link clicks bring up the controls checked below, the download window's among them.
    clickOn(control(FormId::Form14, "Label2"));
    clickOn(control(FormId::Form14, "Label6"));
    struct Place {
        FormId form;
        const char* name;
        QRect twips;
    };
    const Place places[] = {
        {FormId::Form14, "Label3", {6480, 360, 2295, 375}},
        {FormId::Form14, "Label10", {7080, 5160, 1695, 495}},
        {FormId::Form14, "Text3", {7080, 5760, 1695, 375}},
        {FormId::Form14, "ProgressBar1", {120, 9600, 10695, 255}},
        {FormId::Form13, "Command1", {2640, 2160, 1815, 495}},
        {FormId::Form13, "ProgressBar1", {120, 2880, 6495, 255}},
    };
    for (const Place& p : places) {
        QWidget* w = control(p.form, p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), ui::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height())) << p.name;
        // Besides its designed place, each control must lie wholly inside its window.
        EXPECT_TRUE(widget(p.form)->rect().contains(w->geometry())) << p.name;
    }
    auto* link = control<QLabel>(FormId::Form14, "Label6");
    EXPECT_EQ(link->text(), QStringLiteral("Norton comander v13.0"));
    EXPECT_TRUE(link->font().underline());
}
