// Start-up, memory and idle CPU of the game against a bare Qt Widgets window
// built the same way. Timed from outside (for example with /usr/bin/time -v):
//
//   window_probe start     the game, ends when the start window is shown
//   window_probe bare      a bare window, ends when it is shown
//   window_probe play      the game started, ends 1 s after the main window shows
//   window_probe bare-play a bare window, ends 1 s after it shows
//   window_probe idle      the game started and left alone; prints the CPU
//                          it used over 10 s after the first 2 s, in percent
//                          of one core
#include <sys/resource.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>

#include "support/fake_platform.h"
#include "ui/fonts.h"
#include "ui/game_app.h"
#include "ui/qt_platform.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Quits once the widget is on the screen, after a further delay.
void quitWhenShown(QWidget* widget, int afterMs)
{
    auto* poll = new QTimer(widget);
    QObject::connect(poll, &QTimer::timeout, widget, [widget, poll, afterMs] {
        if (!widget->isVisible() || !widget->windowHandle() || !widget->windowHandle()->isExposed())
            return;
        poll->stop();
        QTimer::singleShot(afterMs, qApp, [] { QCoreApplication::exit(0); });
    });
    poll->start(0);
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "start";
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::InstallFontSubstitutes();

    if (std::strncmp(mode, "bare", 4) == 0) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Kvorrel")));
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        window.show();
        quitWhenShown(&window, std::strcmp(mode, "bare-play") == 0 ? 1000 : 0);
        return app.exec();
    }

    ui::QtPlatform platform;
    ui::GameApp game(platform);
    platform.setBoxHooks([&game] { game.pump().freeze(); }, [&game] { game.pump().thaw(); });
    if (std::strcmp(mode, "start") == 0) {
        quitWhenShown(game.views().view(game::FormId::Form15)->widget(), 0);
        return app.exec();
    }
    game.game().dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
    if (std::strcmp(mode, "play") == 0) {
        quitWhenShown(game.views().view(game::FormId::Form1)->widget(), 1000);
        return app.exec();
    }
    // The first seconds draw the windows' pictures; the idle time is measured
    // after them.
    double before = 0;
    QTimer::singleShot(2000, &app, [&before] { before = cpuSeconds(); });
    QTimer::singleShot(12000, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    std::printf("idle main window: %.2f%% of one core over 10 s\n", (cpuSeconds() - before) / 10.0 * 100.0);
    return 0;
}
