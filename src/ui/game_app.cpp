#include "ui/game_app.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace ui {

GameApp::GameApp(engine::Platform& platform) : game_(platform), views_(game_), pump_(game_)
{
    AddAllViews(views_);
    pump_.setFrameTicks([this] { return views_.nextFrameTick(); });
    game_.setSyncHook([this] {
        views_.sync();
        pump_.reschedule();
    });
    game_.setEndHook([this] {
        pump_.freeze();
        views_.hideAll();
        // exit() rather than quit(): the end of the game is not for the
        // windows to refuse.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    views_.sync();
    pump_.reschedule();
}

GameApp::~GameApp()
{
    game_.setSyncHook({});
    game_.setEndHook({});
    views_.clear();
}

}  // namespace ui
