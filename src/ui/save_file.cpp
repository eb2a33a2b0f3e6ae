#include "ui/save_file.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

/// Opens the regular file \a name (in the folder \a at) for \a flags without
/// waiting, and only once it is known to be one, so that no device is ever
/// opened and no pipe's open waits; the kind is checked again on the open
/// file, in case the name was given to something else in between. \a opened
/// is the open file's status.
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

/// Sets the file's length; false when the system refuses.
bool SetLength(int fd, std::size_t length) { return ::ftruncate(fd, static_cast<off_t>(length)) == 0; }

/// Replaces the file's \a earlier content with \a bytes and syncs it. No byte
/// of the earlier content is cut off before every new byte is in place and
/// synced, so that on a failure the blocks it held are still there to put it
/// back in (a file system that copies on write may want new room all the
/// same); false on a failure, with the earlier content put back.
bool ReplaceInPlace(int fd, std::string_view earlier, std::string_view bytes)
{
    std::size_t changed = WriteFromStart(fd, bytes);
    bool done = changed == bytes.size() && ::fdatasync(fd) == 0;
    if (done && bytes.size() < earlier.size()) {
        changed = earlier.size();
        done = SetLength(fd, bytes.size()) && ::fdatasync(fd) == 0;
    }
    // A second descriptor's close reports what the file system had to say at
    // close, while this one stays open to put the earlier content back.
    done = done && OpenFile(::fcntl(fd, F_DUPFD_CLOEXEC, 0)).close();
    if (done)
        return true;
    const std::size_t back = std::min(changed, earlier.size());
    if (WriteFromStart(fd, earlier.substr(0, back)) == back) {
        SetLength(fd, earlier.size());
        ::fdatasync(fd);
    }
    return false;
}

/// Tries \a make with names beside \a name that no file has, until one is
/// free; returns the name it made, or nothing, with errno set, when it could
/// not make one.
template <class Make>
QByteArray UnderANewName(const QByteArray& name, Make make)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::minstd_rand pick(
        static_cast<std::uint_fast32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = name + '.';
        for (int i = 0; i < 6; ++i)
            candidate += Letters[letter(pick)];
        if (make(candidate))
            return candidate;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

/// Syncs the folder, so that the names it holds are on the disk; true too
/// where its file system cannot sync a folder at all (EINVAL).
bool SyncFolder(int folder) { return ::fsync(folder) == 0 || errno == EINVAL; }

/// How a save written beside the earlier one ended.
enum class Replaced {
    Yes,
    No,          ///< failed, the earlier save as it was
    NotThisWay,  ///< the file system can neither swap two names nor link one
};

/// Writes \a bytes into the new file \a beside and puts it under \a name in
/// \a folder, then syncs the folder so that the new name is on the disk. The
/// earlier save, when there is one (with the access \a earlierMode), stays
/// under a second name until then, swapped with the new file or, where the
/// file system cannot swap, linked; should anything fail, it is put back
/// under its own name.
Replaced ReplaceFromBeside(int folder, OpenFile& beside, const QByteArray& besideName, const QByteArray& name,
                           std::optional<mode_t> earlierMode, std::string_view bytes)
{
    const char* const newName = besideName.constData();
    if (earlierMode)
        ::fchmod(beside.fd(), *earlierMode & 07777);
    const bool written = WriteFromStart(beside.fd(), bytes) == bytes.size() && ::fdatasync(beside.fd()) == 0;
    if (!beside.close() || !written) {
        ::unlinkat(folder, newName, 0);
        return Replaced::No;
    }

    QByteArray keptName;
    if (!earlierMode) {
        if (::renameat(folder, newName, folder, name.constData()) != 0) {
            ::unlinkat(folder, newName, 0);
            return Replaced::No;
        }
    } else if (::renameat2(folder, newName, folder, name.constData(), RENAME_EXCHANGE) == 0) {
        keptName = besideName;
    } else {
        const bool cannotSwap = errno == EINVAL;
        if (cannotSwap)
            keptName = UnderANewName(name, [&](const QByteArray& kept) {
                return ::linkat(folder, name.constData(), folder, kept.constData(), 0) == 0;
            });
        if (keptName.isEmpty()) {
            const bool cannotLink = cannotSwap && (errno == EPERM || errno == EOPNOTSUPP);
            ::unlinkat(folder, newName, 0);
            return cannotLink ? Replaced::NotThisWay : Replaced::No;
        }
        if (::renameat(folder, newName, folder, name.constData()) != 0) {
            ::unlinkat(folder, keptName.constData(), 0);
            ::unlinkat(folder, newName, 0);
            return Replaced::No;
        }
    }

    if (SyncFolder(folder)) {
        if (!keptName.isEmpty())
            ::unlinkat(folder, keptName.constData(), 0);
        return Replaced::Yes;
    }
    if (keptName.isEmpty())
        ::unlinkat(folder, name.constData(), 0);
    else
        ::renameat(folder, keptName.constData(), folder, name.constData());
    SyncFolder(folder);
    return Replaced::No;
}

/// Where a save to a path goes: the end of its chain of links, if it is one,
/// in its folder as the system resolves it.
struct SaveTarget {
    QByteArray folder;
    QByteArray name;

    QByteArray path() const { return folder + '/' + name; }
};

/// The target of a save to \a path, or nothing where its folder is missing,
/// the chain of links is too long or ends in a folder's name.
std::optional<SaveTarget> ResolveSaveTarget(const QString& path)
{
    QByteArray wanted = QFile::encodeName(path);
    // As many links as the system follows in one path.
    for (int links = 0; links <= 40; ++links) {
        const qsizetype slash = wanted.lastIndexOf('/');
        const QByteArray name = wanted.mid(slash + 1);
        const QByteArray folderText = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : wanted.left(slash);
        char folder[PATH_MAX];
        if (name.isEmpty() || name == "." || name == ".." || !::realpath(folderText.constData(), folder))
            return std::nullopt;
        const SaveTarget target{folder, name};
        char linked[PATH_MAX];
        const ssize_t length = ::readlink(target.path().constData(), linked, sizeof linked);
        if (length < 0)
            return errno == EINVAL || errno == ENOENT ? std::optional(target) : std::nullopt;
        if (length == sizeof linked)
            return std::nullopt;
        const QByteArray text(linked, length);
        wanted = text.startsWith('/') ? text : target.folder + '/' + text;
    }
    return std::nullopt;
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
    [[maybe_unused]] static const auto sizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN);
    const std::optional<SaveTarget> target = ResolveSaveTarget(path);
    if (!target)
        return false;

    // The earlier save, if any: nothing but a regular file is ever written.
    OpenFile earlier;
    struct stat earlierStatus {};
    const Found found = OpenRegularFile(earlier, AT_FDCWD, target->path().constData(), O_RDWR, earlierStatus);
    if (found == Found::Unusable)
        return false;

    // Written beside and put in its place where the folder takes a new file
    // and can be synced; otherwise written in place.
    const OpenFile folder(::open(target->folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    OpenFile beside;
    QByteArray besideName;
    if (folder.isOpen())
        besideName = UnderANewName(target->name, [&](const QByteArray& name) {
            beside.reset(::openat(folder.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                                  found == Found::File ? 0600 : 0666));
            return beside.isOpen();
        });
    if (beside.isOpen()) {
        const auto earlierMode = found == Found::File ? std::optional(earlierStatus.st_mode) : std::nullopt;
        const Replaced replaced = ReplaceFromBeside(folder.fd(), beside, besideName, target->name, earlierMode, bytes);
        if (replaced != Replaced::NotThisWay)
            return replaced == Replaced::Yes;
    } else if (errno != EACCES && errno != EPERM) {
        return false;
    }
    if (found == Found::Nothing)
        return false;
    const auto earlierBytes = ReadWhole(earlier.fd());
    return earlierBytes && ReplaceInPlace(earlier.fd(), *earlierBytes, bytes);
}

}  // namespace ui
