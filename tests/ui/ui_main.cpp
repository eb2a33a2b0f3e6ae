/*
 * Runs every test in one application, on the offscreen platform unless the environment picks
 * another, with font substitutes installed first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "ui/fonts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
