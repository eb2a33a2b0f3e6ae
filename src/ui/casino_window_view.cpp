/*
 * Builds the casino window Form7 in Qt and shows the two dice from the casino subsystem. The
 * constructor lays a bordered background picture under everything, then adds the two die frames,
 * their captions and the two buttons, and calls sync once. sync copies both die texts into their
 * labels whenever the casino state exists; they are empty before the first throw.
 */
#include "ui/casino_window_view.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "side_windows/casino_window.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/twips.h"

namespace ui {
namespace {

// One background colour is shared by both die frames, their die labels and the two captions.
const QColor DieBack(192, 192, 255);

/// The background picture, stretched to its box inside a thin border.
void AddBorderedPicture(QWidget* window, const char* name, const QString& resource, int l, int t, int w, int h)
{
    auto* border = new QFrame(window);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);
    border->setGeometry(twipsRect(l, t, w, h));
    auto* picture = new Picture(resource, border);
    picture->setObjectName(QString::fromLatin1(name));
    // The picture takes the frame's contents rectangle, so it stretches inside the one-pixel box
    // line instead of covering it.
    picture->setGeometry(border->contentsRect());
    MarkBackground(border);
    // Lowered so that the frames and buttons added afterwards draw on top of the picture.
    border->lower();
}

}  // namespace

CasinoWindowView::CasinoWindowView(game::Game& game)
    : FormView(game, game::FormId::Form7,
               {QStringLiteral("Казино"), 3120, 2595, 6900, 4380, QColor(128, 128, 128), true,
                DesignFont(ComicSans, 9.75)}),
      rules_(game.subsystem<side_windows::CasinoWindow>())
{
    AddBorderedPicture(this, "Image2", QStringLiteral(":/assets/casino_background.svg"), 0, 0, 6960, 4365);

    QGroupBox* playerFrame = controls_.frame(this, QString(), 720, 960, 1455, 1215, DieBack);
    playerFrame->setObjectName(QStringLiteral("Frame1"));
    playerDie_ = controls_.label(playerFrame, "Label3", QString(), 480, 240, 495, 615, DieBack);
    QGroupBox* computerFrame = controls_.frame(this, QString(), 4800, 960, 1335, 1215, DieBack);
    computerFrame->setObjectName(QStringLiteral("Frame2"));
    computerDie_ = controls_.label(computerFrame, "Label4", QString(), 480, 240, 495, 615, DieBack);
    for (QLabel* die : {playerDie_, computerDie_}) {
        die->setFont(DesignFont(ComicSans, 24));
        // With word wrap off, a die text such as " 5" at 24 points stays on one line in its narrow
        // label.
        die->setWordWrap(false);
    }

    controls_.label(this, "Label1", QStringLiteral("Ваша кость"), 720, 2520, 1455, 375, DieBack);
    controls_.label(this, "Label2", QStringLiteral("Кость компа"), 4800, 2520, 1335, 375, DieBack);
    QPushButton* roll = controls_.button(this, "Command1", QStringLiteral("Кинуть кость "), 720, 3480, 2175, 615);
    QPushButton* leave = controls_.button(this, "Command2", QStringLiteral("Выход"), 4080, 3480, 2175, 615);
    for (QPushButton* button : {roll, leave})
        button->setFont(DesignFont(ComicSans, 8.25));

    finishLayout();
    sync();
}

void CasinoWindowView::sync()
{
    const auto* casino = rules_.form().get();
    if (!casino)
        return;
    SyncText(playerDie_, shownPlayerDie_, casino->playerDie);
    SyncText(computerDie_, shownComputerDie_, casino->computerDie);
}

}  // namespace ui
