#include "ui/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QSoundEffect>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {

// The system beep cannot sound a thousand times a second; closer beeps are
// dropped.
constexpr qint64 BeepSpacingMs = 120;

/// An open file descriptor, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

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

std::optional<std::string> QtPlatform::readSaveFile()
{
    // Only a regular file is read, a link to one being followed: under the
    // save's name a device could give bytes without end, a named pipe could
    // wait for a writer for ever and a folder holds no line. The kind is
    // looked at before the file is opened, so that no device is ever opened,
    // and again on the open file, in case the name was given to something
    // else in between; the open itself never waits for a pipe's writer.
    const QByteArray path = QFile::encodeName(saveFilePath());
    struct stat named {};
    if (::stat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_size > MaxSaveFileBytes)
        return std::nullopt;
    const OpenFile file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (file.fd() < 0 || ::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return std::nullopt;

    std::string bytes;
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.fd(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > static_cast<std::size_t>(MaxSaveFileBytes))
            return std::nullopt;
    }
}

bool QtPlatform::writeSaveFile(std::string_view bytes)
{
    // Written beside the save and renamed over it only when complete, so that
    // a failed save leaves the earlier one whole. Where the folder takes no
    // new file but the save itself may be written, the save is written in
    // place. Written unbuffered and synced before the rename, so that a full
    // disk fails the write here instead of leaving a short file to rename.
    QSaveFile file(saveFilePath());
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && file.error() == QFileDevice::NoError;
}

std::string QtPlatform::bonusPassword()
{
    QSettings settings;
    return settings.value(QStringLiteral("bonusPassword"), QStringLiteral("zip-quolta")).toString().toStdString();
}

}  // namespace ui
