#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "ui/fonts.h"
#include "ui/game_app.h"
#include "ui/qt_platform.h"

namespace {

// The game talks to the player through its windows only: the toolkit's own
// diagnostics stay off the console, fatal ones aside.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kvorrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kvorrel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::InstallFontSubstitutes();

    ui::QtPlatform platform;
    ui::GameApp game(platform);
    platform.setBoxHooks([&game] { game.pump().freeze(); }, [&game] { game.pump().thaw(); });
    return app.exec();
}
