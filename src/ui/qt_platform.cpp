#include "ui/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSettings>
#include <QSoundEffect>

#include "ui/save_file.h"

namespace ui {
namespace {

// The system beep cannot sound a thousand times a second; closer beeps are
// dropped.
constexpr qint64 BeepSpacingMs = 120;

}  // namespace

QtPlatform::QtPlatform(QString saveFolder) : saveFolder_(std::move(saveFolder)) {}
QtPlatform::~QtPlatform() = default;

void QtPlatform::setBoxHooks(std::function<void()> opened, std::function<void()> closed)
{
    opened_ = std::move(opened);
    closed_ = std::move(closed);
}

void QtPlatform::showMessage(const engine::Message& message)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.style) {
    case engine::MessageStyle::Information: icon = QMessageBox::Information; break;
    case engine::MessageStyle::Critical: icon = QMessageBox::Critical; break;
    case engine::MessageStyle::Plain:
    case engine::MessageStyle::RightAligned: icon = QMessageBox::NoIcon; break;
    }
    QMessageBox box(icon, QString::fromStdString(message.title), QString::fromStdString(message.text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (message.style == engine::MessageStyle::RightAligned) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (opened_)
        opened_();
    box.exec();
    if (closed_)
        closed_();
}

void QtPlatform::beep()
{
    if (sinceBeep_.isValid() && sinceBeep_.elapsed() < BeepSpacingMs)
        return;
    sinceBeep_.start();
    QApplication::beep();
}

void QtPlatform::playSound()
{
    // A machine without an audio output runs the show silently. The check is
    // a look at the toolkit's list of outputs, cheap enough for every tick,
    // and lets the sound start once an output appears. An explosion that
    // comes while the last one still sounds starts it again.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (!sound_) {
        sound_ = std::make_unique<QSoundEffect>();
        sound_->setSource(QUrl(QStringLiteral("qrc:/assets/explosion.wav")));
    }
    if (sound_->status() == QSoundEffect::Error)
        return;
    sound_->play();
}

QString QtPlatform::saveFilePath() const
{
    const QString folder = saveFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : saveFolder_;
    return QDir(folder).filePath(QStringLiteral("SaveData.txt"));
}

std::optional<std::string> QtPlatform::readSaveFile() { return ReadSaveFile(saveFilePath()); }

bool QtPlatform::writeSaveFile(std::string_view bytes) { return WriteSaveFile(saveFilePath(), bytes); }

std::string QtPlatform::bonusPassword()
{
    QSettings settings;
    return settings.value(QStringLiteral("bonusPassword"), QStringLiteral("zip-quolta")).toString().toStdString();
}

}  // namespace ui
