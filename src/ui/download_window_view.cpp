/*
 * Builds the download window Form13 and mirrors the Download rules onto it. Each sync copies the
 * window's progress into the bar and its packetLeft into the packet's place, each only when it
 * differs from what is shown. The packet is a painted rounded square that lies over the two
 * machine pictures.
 */
#include "ui/download_window_view.h"

#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "side_windows/download.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/twips.h"

namespace ui {
namespace {

using side_windows::DownloadWindow;

const QColor LightBlue(0xC0, 0xC0, 0xFF);

/// The packet: a small black square with curved corners.
class Packet : public QWidget {
public:
    explicit Packet(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Shape3"));
        // Clicks fall through the packet to whatever lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // The corner radius is a quarter of the side, so the shape keeps its proportions at any
        // size.
        const qreal corner = width() / 4.0;
        painter.drawRoundedRect(QRectF(rect()), corner, corner);
    }
};

}  // namespace

DownloadWindowView::DownloadWindowView(game::Game& game)
    : FormView(game, game::FormId::Form13,
               {QStringLiteral("Скачать"), 4290, 4065, 6735, 3195, LightBlue, false, DesignFont(ComicSans, 8.25)}),
      rules_(game.subsystem<side_windows::Download>())
{
    controls_.picture(this, "Image1", QStringLiteral(":/assets/machine_left.svg"), 120, 600, 1575, 1095);
    controls_.picture(this, "Image2", QStringLiteral(":/assets/machine_right.svg"), 4680, 600, 1890, 1125);
    packet_ = new Packet(this);
    packet_->setGeometry(twipsRect(DownloadWindow::LeftPlace, DownloadWindow::PacketTop, 255, 255));
    bar_ = controls_.progressBar(this, "ProgressBar1", 120, 2880, 6495, 255);
    QPushButton* download = controls_.button(this, "Command1", QStringLiteral("Скачать"), 2640, 2160, 1815, 495);
    SetBackground(download, LightBlue);
    download->setFont(DesignFont(ComicSans, 9));
    finishLayout();
    // The first sync, before the window is shown, puts the rules' current progress and packet
    // place on screen.
    sync();
}

void DownloadWindowView::sync()
{
    // Expects the rules to hold a download window whenever the view syncs, the first time from the
    // constructor.
    const DownloadWindow& w = *rules_.window().get();
    if (bar_->value() != w.progress)
        bar_->setValue(w.progress);
    // Only the left moves; the top stays PacketTop, as placed in the constructor.
    const QPoint place(px(w.packetLeft), px(DownloadWindow::PacketTop));
    if (packet_->pos() != place)
        packet_->move(place);
}

}  // namespace ui
