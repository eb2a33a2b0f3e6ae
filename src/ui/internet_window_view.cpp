/*
 * Builds the Internet window Form14 and mirrors the Internet rules onto it. The site links and the
 * online clock are always present, while addToPage files everything else under one of three pages
 * and sync shows only the current page's controls. Link clicks, bank buttons and amount edits
 * reach the rules through Controls under their object names. Sync writes back the online time, the
 * page bar and each amount box.
 */
#include "ui/internet_window_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "side_windows/bank_transfers.h"
#include "side_windows/internet.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/text_box.h"
#include "ui/twips.h"

namespace ui {
namespace {

using side_windows::InternetPage;

/// A link label: name, text and place in twips.
struct Link {
    const char* name;
    // Decoded as Latin-1, so the text must hold no other characters.
    const char* text;
    int left, top, width, height;
};

// These links are never filed into a page, so they stay visible on every page.
const Link SiteLinks[] = {
    {"Label1", BankSiteAddress, 480, 360, 2055, 375},
    {"Label2", DownloadSiteAddress, 3240, 360, 2535, 375},
    {"Label3", VirusSiteAddress, 6480, 360, 2295, 375},
};

// The object names are the control names the rules receive; they do not follow screen order, with
// Label10 fourth in the first row.
const Link ProgramLinks[] = {
    {"Label4", "WinZip v10.00", 720, 5160, 1695, 495},
    {"Label5", "Internet v7.00", 2760, 5160, 1455, 495},
    {"Label6", "Norton comander v13.0", 4680, 5160, 2055, 495},
    {"Label10", "Shotdown v5.00", 7080, 5160, 1695, 495},
    {"Label7", "Screenshot v34.00", 720, 6000, 1695, 495},
    {"Label8", "MS Word v5.00", 2760, 6000, 1455, 495},
    {"Label9", "WimAmp v12.00", 4680, 6000, 2055, 495},
    {"Label11", "RealPlayer v15.00", 7080, 6000, 1575, 495},
};

/// The bank page's rows: the bank's name, the transfer button, the amount box.
struct BankRowPlace {
    int nameTop, nameWidth, nameHeight;
    int top;  ///< of the button and the box
};

// One entry per bank row; BankRows sizes this table.
const BankRowPlace BankRowPlaces[side_windows::InternetWindow::BankRows] = {
    {4440, 1335, 495, 4560},
    {5040, 1455, 615, 5160},
    {5760, 1455, 495, 5760},
};

/// A one-pixel black horizontal line across the window at a top in twips.
QWidget* horizontalLine(QWidget* parent, const char* name, int top)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(0, px(top), px(10920), 1);
    SetBackground(line, Qt::black);
    // Marked as background, so the window is not widened to hold the full line.
    MarkBackground(line);
    return line;
}

}  // namespace

InternetWindowView::InternetWindowView(game::Game& game)
    : FormView(game, game::FormId::Form14,
               {QStringLiteral("Интернет"), 2355, 1050, 10890, 9930, QColor(), true, DesignFont(ComicSans, 9)}),
      rules_(game.subsystem<side_windows::Internet>())
{
    for (const Link& s : SiteLinks) {
        QLabel* link = controls_.clickableLabel(this, s.name, QString::fromLatin1(s.text), s.left, s.top, s.width, s.height);
        link->setFont(DesignFont(ComicSans, 9.75, Underline));
    }
    controls_.picture(this, "Image3", QStringLiteral(":/assets/internet_logo.svg"), 8760, 0, 1740, 1425);
    horizontalLine(this, "Line1", 1200);
    horizontalLine(this, "Line3", 4320);

    controls_.label(this, "Label13", QStringLiteral("Время проведённое в сети"), 120, 3720, 1935, 495);
    onlineDays_ = controls_.label(this, "Label14", QString(), 2280, 3840, 735, 375);
    onlineHour_ = controls_.label(this, "Label15", QString(), 3240, 3840, 615, 255);
    // Starts hidden; sync only changes its text.
    onlineHour_->hide();
    bar_ = controls_.progressBar(this, "ProgressBar1", 120, 9600, 10695, 255);

    addToPage(InternetPage::Download, controls_.picture(this, "Image1", QStringLiteral(":/assets/internet_banner_top.svg"),
                                                        120, 1440, 10650, 2175));
    addToPage(InternetPage::Download, controls_.picture(this, "Image2", QStringLiteral(":/assets/internet_banner_bottom.svg"),
                                                        120, 7320, 10650, 2175));
    addToPage(InternetPage::Download,
              controls_.label(this, "Label12", QStringLiteral("Новые программы"), 4800, 3840, 1815, 375));
    // Program links belong to the download page and show only with it.
    for (const Link& s : ProgramLinks) {
        QLabel* link = controls_.clickableLabel(this, s.name, QString::fromLatin1(s.text), s.left, s.top, s.width, s.height);
        link->setFont(DesignFont(ComicSans, 9, Underline));
        addToPage(InternetPage::Download, link);
    }

    addToPage(InternetPage::Bank, controls_.picture(this, "Image4", QStringLiteral(":/assets/internet_bank_top.svg"), 120,
                                                    1440, 10455, 2175));
    addToPage(InternetPage::Bank, controls_.picture(this, "Image5", QStringLiteral(":/assets/internet_bank_bottom.svg"), 120,
                                                    7320, 10575, 2175));
    for (int row = 0; row < side_windows::InternetWindow::BankRows; ++row) {
        const BankRowPlace& p = BankRowPlaces[row];
        // Row 0 gives Label16, Command1 and Text1; row 2 gives Label18, Command3 and Text3. The
        // byte arrays outlive the calls that read constData.
        const QByteArray name = QStringLiteral("Label%1").arg(16 + row).toLatin1();
        const QByteArray button = QStringLiteral("Command%1").arg(row + 1).toLatin1();
        const QByteArray box = QStringLiteral("Text%1").arg(row + 1).toLatin1();
        addToPage(InternetPage::Bank, controls_.label(this, name.constData(), QString::fromUtf8(side_windows::BankRows[row].bank),
                                                      2880, p.nameTop, p.nameWidth, p.nameHeight));
        addToPage(InternetPage::Bank, controls_.button(this, button.constData(), QStringLiteral("Перевести $ себе"), 4800,
                                                       p.top, 1815, 375));
        // Kept so that sync can write the rules' amounts into the boxes.
        amounts_[row] = controls_.textBox(this, box.constData(), QString(), 7080, p.top, 1695, 375);
        addToPage(InternetPage::Bank, amounts_[row]);
    }

    // The virus page holds only this label.
    QLabel* building = controls_.label(this, "Label19", QStringLiteral("Сайт находится в разроботке"), 120, 4560, 10335, 1935);
    building->setFont(DesignFont(ComicSans, 36));
    addToPage(InternetPage::Virus, building);

    finishLayout();
    sync();
}

void InternetWindowView::addToPage(InternetPage page, QWidget* widget)
{
    // The page's enum value is the index into pages_, so it must lie in 0–2.
    pages_[static_cast<int>(page)].push_back(widget);
}

void InternetWindowView::sync()
{
    // Expects the rules to hold an Internet window whenever the view syncs.
    const side_windows::InternetWindow& w = *rules_.internetWindow().get();
    const int page = static_cast<int>(w.page);
    // shownPage_ starts at -1, so the first sync, from the constructor, sets every page's
    // visibility.
    if (shownPage_ != page) {
        shownPage_ = page;
        for (int p = 0; p < static_cast<int>(pages_.size()); ++p)
            for (QWidget* widget : pages_[p])
                widget->setVisible(p == page);
    }
    SyncText(onlineDays_, shownDays_, w.onlineDays);
    SyncText(onlineHour_, shownHour_, w.onlineHour);
    if (bar_->value() != w.pageLoad)
        bar_->setValue(w.pageLoad);
    // The amount boxes are passed their text on every sync, with no cache kept here.
    for (int row = 0; row < side_windows::InternetWindow::BankRows; ++row)
        SyncText(amounts_[row], w.amounts[row]);
}

}  // namespace ui
