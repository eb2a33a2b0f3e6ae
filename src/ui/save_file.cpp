#include "ui/save_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ui {
namespace {

/// An open file descriptor, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd = -1) : fd_(fd) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    void reset(int fd)
    {
        close();
        fd_ = fd;
    }
    /// Closes it now; false when it was not open or the system reports a
    /// failure (a file system that writes back at close reports it here).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) == 0;
    }

private:
    int fd_;
};

/// What stands under a name.
enum class Found {
    Nothing,   ///< no such name
    File,      ///< a regular file (or a link to one), now open
    Unusable,  ///< anything else, or a file that could not be opened
};

/// Opens the regular file \a name (in the folder \a at) for \a flags without waiting, and only once
/// it is known to be one, so that no device is ever opened and no pipe's open
/// waits; the kind is checked again on the open file, in case the name was
/// given to something else in between. \a opened is the open file's status.
Found OpenRegularFile(OpenFile& file, int at, const char* name, int flags, struct stat& opened)
{
    struct stat named {};
    if (::fstatat(at, name, &named, 0) != 0)
        return errno == ENOENT ? Found::Nothing : Found::Unusable;
    if (!S_ISREG(named.st_mode))
        return Found::Unusable;
    file.reset(::openat(at, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        file.reset(-1);
        return Found::Unusable;
    }
    return Found::File;
}

/// The file from its start, or nothing when it cannot be read or holds more
/// than MaxSaveFileBytes.
std::optional<std::string> ReadWhole(int fd)
{
    std::string bytes;
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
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

/// Writes \a bytes at the file's start; returns how many went in before a
/// failure (all of them when none).
std::size_t WriteFromStart(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += static_cast<std::size_t>(put);
    }
    return done;
}

/// Replaces the file's \a earlier content with \a bytes and syncs it. No byte
/// of the earlier content is cut off before every new byte is in place, so
/// that on a failure the blocks it held are still there to put it back in;
/// false on a failure, with the earlier content put back.
bool ReplaceInPlace(int fd, std::string_view earlier, std::string_view bytes)
{
    std::size_t changed = WriteFromStart(fd, bytes);
    bool done = changed == bytes.size();
    if (done && bytes.size() < earlier.size()) {
        changed = earlier.size();
        done = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    }
    // A second descriptor's close reports what the file system had to say at
    // close, while this one stays open to put the earlier content back.
    done = done && ::fdatasync(fd) == 0 && OpenFile(::dup(fd)).close();
    if (done)
        return true;
    const std::size_t back = std::min(changed, earlier.size());
    if (WriteFromStart(fd, earlier.substr(0, back)) == back && ::ftruncate(fd, static_cast<off_t>(earlier.size())) == 0)
        ::fdatasync(fd);
    return false;
}

/// Makes a new file beside \a name in \a folder, with a name of its own
/// (returned) and \a mode; leaves \a file closed and errno set on a failure.
QByteArray MakeBeside(OpenFile& file, int folder, const QByteArray& name, mode_t mode)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray beside = name + '.';
        for (int i = 0; i < 6; ++i)
            beside += Letters[letter(pick)];
        file.reset(::openat(folder, beside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode));
        if (file.isOpen() || errno != EEXIST)
            return beside;
    }
    return {};
}

/// Syncs the folder, so that the names it holds are on the disk; true too
/// where its file system cannot sync a folder at all (EINVAL).
bool SyncFolder(int folder) { return ::fsync(folder) == 0 || errno == EINVAL; }

/// Writes the save beside the earlier one (if any) and swaps the two, then
/// syncs the folder so that the swap is on the disk; on a failure the earlier
/// save is put back under its name.
bool WriteBesideAndSwap(int folder, OpenFile& beside, const QByteArray& besideName, const QByteArray& name,
                        const OpenFile& earlier, mode_t earlierMode, std::string_view bytes)
{
    const bool written = WriteFromStart(beside.fd(), bytes) == bytes.size() &&
                         (!earlier.isOpen() || ::fchmod(beside.fd(), earlierMode & 07777) == 0) &&
                         ::fdatasync(beside.fd()) == 0;
    const bool closed = beside.close();
    if (!written || !closed) {
        ::unlinkat(folder, besideName.constData(), 0);
        return false;
    }

    // The two are swapped where the file system can, so that the earlier
    // save stays under the other name until the folder is synced.
    const bool swapped =
        earlier.isOpen() && ::renameat2(folder, besideName.constData(), folder, name.constData(), RENAME_EXCHANGE) == 0;
    if (!swapped && ::renameat(folder, besideName.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, besideName.constData(), 0);
        return false;
    }
    if (SyncFolder(folder)) {
        if (swapped)
            ::unlinkat(folder, besideName.constData(), 0);
        return true;
    }

    if (swapped) {
        ::renameat(folder, besideName.constData(), folder, name.constData());
    } else if (!earlier.isOpen()) {
        ::unlinkat(folder, name.constData(), 0);
    } else if (const auto earlierBytes = ReadWhole(earlier.fd())) {
        // Renamed over: the earlier save lives on only in its open file.
        OpenFile saved;
        struct stat savedStatus {};
        if (OpenRegularFile(saved, folder, name.constData(), O_RDWR, savedStatus) == Found::File)
            ReplaceInPlace(saved.fd(), bytes, *earlierBytes);
    }
    SyncFolder(folder);
    return false;
}

}  // namespace

std::optional<std::string> ReadSaveFile(const QString& path)
{
    // Under the save's name a device could give bytes without end, a named
    // pipe could wait for a writer for ever and a folder holds no line.
    OpenFile file;
    struct stat opened {};
    if (OpenRegularFile(file, AT_FDCWD, QFile::encodeName(path).constData(), O_RDONLY, opened) != Found::File ||
        opened.st_size > MaxSaveFileBytes)
        return std::nullopt;
    return ReadWhole(file.fd());
}

// The save has a writer of its own rather than QSaveFile: where the folder
// takes no new file, QSaveFile writes in place by cutting the earlier save
// off first, and opens for writing whatever stands under the name.
bool WriteSaveFile(const QString& path, std::string_view bytes)
{
    QFileInfo target(path);
    for (int links = 0; links < 40 && target.isSymLink(); ++links)
        target.setFile(target.symLinkTarget());
    const QByteArray name = QFile::encodeName(target.fileName());
    const QByteArray fullName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folderName = QFile::encodeName(target.absolutePath());

    // The earlier save, if any: nothing but a regular file is ever written.
    OpenFile earlier;
    struct stat earlierStatus {};
    const Found found = OpenRegularFile(earlier, AT_FDCWD, fullName.constData(), O_RDWR, earlierStatus);
    if (found == Found::Unusable)
        return false;

    // Written beside and swapped in where the folder takes a new file and
    // can be synced; otherwise written in place.
    const OpenFile folder(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) {
        OpenFile beside;
        const QByteArray besideName = MakeBeside(beside, folder.fd(), name, found == Found::File ? 0600 : 0666);
        if (beside.isOpen())
            return WriteBesideAndSwap(folder.fd(), beside, besideName, name, earlier, earlierStatus.st_mode, bytes);
    }
    if (found == Found::Nothing || (errno != EACCES && errno != EPERM))
        return false;
    const auto earlierBytes = ReadWhole(earlier.fd());
    return earlierBytes && ReplaceInPlace(earlier.fd(), *earlierBytes, bytes);
}

}  // namespace ui
