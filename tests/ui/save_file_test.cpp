// The save file on a real disk: saves that the disk or the folder refuses,
// and loads of whatever may stand under the save's name.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "saved_games/save_load.h"
#include "support/save_messages.h"
#include "ui/game_app.h"
#include "ui/main_window_view.h"
#include "ui/qt_platform.h"
#include "ui/save_file.h"

using engine::Message;
using game::FormId;
using testing_support::Loaded;
using testing_support::NoSave;
using testing_support::NotSaved;
using testing_support::Saved;

namespace {

/// The real platform with its save file in a folder of the test's choosing;
/// message boxes are recorded instead of shown.
class RecordingQtPlatform : public ui::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void showMessage(const Message& message) override { messages.push_back(message); }
    std::vector<Message> messages;
};

/// While it lives, the superuser's power to write into any folder is set
/// aside, so that a folder without write access means the same to every
/// account the tests run under.
class WithoutFolderOverrides {
public:
    WithoutFolderOverrides()
    {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutFolderOverrides() { syscall(SYS_capset, &header_, saved_); }
    WithoutFolderOverrides(const WithoutFolderOverrides&) = delete;
    WithoutFolderOverrides& operator=(const WithoutFolderOverrides&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

/// While it lives, no file of this process grows past \a bytes. A save has
/// the limit's signal ignored, so a write past the limit fails (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

/// While it lives, the folder takes no new file: its write access is taken
/// away, from the superuser too.
class LockedFolder {
public:
    explicit LockedFolder(QString folder) : folder_(std::move(folder))
    {
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~LockedFolder()
    {
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    /// Whether this account makes new files there all the same.
    bool takesNewFiles() const
    {
        QFile probe(QDir(folder_).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }

private:
    QString folder_;
    WithoutFolderOverrides asAnyAccount_;
};

/// A system call that fails, and the error it fails with.
struct Refusal {
    long call;
    int error;
};
using Refusals = std::vector<Refusal>;

const Refusals EverySync = {{SYS_fsync, EIO}, {SYS_fdatasync, EIO}};
/// The file system can swap no two names (RENAME_EXCHANGE).
const Refusal NoSwap{SYS_renameat2, EINVAL};
/// The file system takes no hard link.
const Refusal NoLink{SYS_linkat, EPERM};

/// Makes each of \a refusals' calls fail with its error on the calling
/// thread, for the rest of its life (a filter of system calls cannot be
/// lifted). Returns why it could not, or nothing. The calls are x86-64's.
std::optional<std::string> RefuseOnThisThread(const Refusals& refusals)
{
#if defined(__x86_64__)
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const Refusal& refusal : refusals) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(refusal.call), 0, 1));
        program.push_back(
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(refusal.error) & SECCOMP_RET_DATA)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        return std::string("no filter of system calls here: ") + std::strerror(errno);
    return std::nullopt;
#else
    (void)refusals;
    return "the refused calls are named as on x86-64";
#endif
}

/// A safety net for steps that must never wait: should the step not return
/// within half a minute, the test program ends with a message instead of hanging
/// (or filling the memory) for ever.
class HangGuard {
public:
    explicit HangGuard(std::string step)
        : watcher_([this, step = std::move(step)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(30), [this] { return finished_; })) {
                  std::fprintf(stderr, "%s never returned\n", step.c_str());
                  std::abort();
              }
          })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

/// Where the save folder stands during the save.
enum class Folder { Free, Locked };

/// A started game whose save file lives in a temporary folder.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        app = std::make_unique<ui::GameApp>(platform);
        app->pump().freeze();
        auto* start =
            app->views().view(FormId::Form15)->widget()->findChild<QPushButton*>(QStringLiteral("Command1"));
        QTest::mouseClick(start, Qt::LeftButton);
        main = dynamic_cast<ui::MainWindowView*>(app->views().view(FormId::Form1));
        ASSERT_NE(main, nullptr);
    }

    void choose(const char* item)
    {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    /// Saves the new game and returns the line it wrote.
    QByteArray saveTheNewGame()
    {
        choose("mnusave");
        EXPECT_EQ(platform.messages.back(), Saved);
        return bytesOf(path());
    }

    /// The save that a refused save must leave: the earlier line, whole,
    /// loadable, and no other file left in the folder than \a files.
    void expectTheEarlierSaveWhole(const QByteArray& earlier, const std::string& files = "SaveData.txt")
    {
        EXPECT_EQ(platform.messages.back(), NotSaved);
        EXPECT_EQ(bytesOf(path()).toStdString(), earlier.toStdString());
        EXPECT_EQ(filesInFolder(), files);
        choose("mnuload");
        EXPECT_EQ(platform.messages.back(), Loaded);
        EXPECT_EQ(main->label(4)->text(), QStringLiteral("200"));
    }

    /// Locks the save folder while \a locked lives, where \a where says so,
    /// and has the \a refused calls fail on this thread from now on; returns
    /// why it could not, or nothing.
    std::optional<std::string> arrange(Folder where, const Refusals& refused, std::optional<LockedFolder>& locked)
    {
        if (where == Folder::Locked && locked.emplace(folder.path()).takesNewFiles())
            return "this account writes into folders without write access";
        return refused.empty() ? std::nullopt : RefuseOnThisThread(refused);
    }

    QString path() const { return platform.saveFilePath(); }
    /// The names of the files in the save folder, in order, spaced.
    std::string filesInFolder() const
    {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        names.sort();
        return names.join(u' ').toStdString();
    }
    game::GameState& state() { return app->game().state(); }

    QTemporaryDir folder;
    RecordingQtPlatform platform{folder.path()};
    std::unique_ptr<ui::GameApp> app;
    ui::MainWindowView* main = nullptr;
};

// ---- saving ----

TEST_F(SaveFileTest, ASaveGoesToSaveDataTxtInTheSaveFolder)
{
    EXPECT_EQ(path(), QDir(folder.path()).filePath(QStringLiteral("SaveData.txt")));
    const QByteArray line = saveTheNewGame();
    EXPECT_TRUE(line.startsWith("\"Label1\",\"Label2\",\"\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0\",\"200\","));
    EXPECT_TRUE(line.endsWith(",#TRUE#\r\n"));
}

/// Runs the current test again in a process of its own, so that what it
/// changes for good (a filter of system calls) or mounts (with \a ownMounts:
/// as root, or as the root of a user namespace of its own where this account
/// is not root) goes with that process; reports that run's outcome here.
void RunAlone(bool ownMounts = false)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KVORREL_ALONE"), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    if (ownMounts) {
        QStringList arguments;
        if (geteuid() != 0)
            arguments << QStringLiteral("--map-root-user");
        arguments << QStringLiteral("--mount") << QCoreApplication::applicationFilePath() << filter;
        run.start(QStringLiteral("unshare"), arguments);
    } else {
        run.start(QCoreApplication::applicationFilePath(), {filter});
    }
    run.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (!output.contains(QStringLiteral("[ RUN      ]")))
        GTEST_SKIP() << "no process of its own here: " << (output + run.errorString()).toStdString();
    if (output.contains(QStringLiteral("[  SKIPPED ] 1 test")))
        GTEST_SKIP() << output.toStdString();
    EXPECT_TRUE(run.exitCode() == 0 && output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

bool RunningAlone() { return qEnvironmentVariableIsSet("KVORREL_ALONE"); }

TEST_F(SaveFileTest, ASaveThroughALinkReplacesTheLinkedFileAndKeepsItsAccess)
{
    const QDir dir(folder.path());
    const QString linked = dir.filePath(QStringLiteral("linked"));
    const QByteArray earlier = saveTheNewGame();
    ASSERT_TRUE(QFile::rename(path(), linked));
    ASSERT_TRUE(QFile::link(QStringLiteral("linked"), path()));
    ASSERT_EQ(::chmod(QFile::encodeName(linked).constData(), 0604), 0);

    state().money = "5";
    choose("mnusave");
    EXPECT_EQ(platform.messages.back(), Saved);
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), linked);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(linked).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(filesInFolder(), "SaveData.txt linked");
    const QByteArray saved = bytesOf(linked);
    EXPECT_NE(saved, earlier);
    EXPECT_TRUE(saved.contains(",\"5\","));
}

TEST(SaveTargetTest, ALinkIsFollowedAsTheSystemFollowsIt)
{
    // The save's folder is a link, and the save a link whose ".." leaves the
    // folder the first link leads to, not the one it stands in.
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    ASSERT_TRUE(top.mkdir(QStringLiteral("real")) && top.mkdir(QStringLiteral("other")) &&
                top.mkdir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(top.filePath(QStringLiteral("real")), top.filePath(QStringLiteral("elsewhere/sym"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../other/SaveData.txt"), top.filePath(QStringLiteral("real/SaveData.txt"))));
    const QString save = top.filePath(QStringLiteral("elsewhere/sym/SaveData.txt"));
    const QString reached = top.filePath(QStringLiteral("other/SaveData.txt"));

    for (const std::string line : {"first", "second, over the first"}) {
        EXPECT_TRUE(ui::WriteSaveFile(save, line)) << line;
        EXPECT_EQ(ui::ReadSaveFile(save), line);
        EXPECT_EQ(bytesOf(reached).toStdString(), line);
        EXPECT_EQ(QDir(top.filePath(QStringLiteral("elsewhere"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("sym")});
    }
}

TEST(SaveTargetTest, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsOne)
{
    // n0 -> n1 -> ... -> nLast, the last missing: the save makes it, where
    // the system would too.
    for (const auto& [links, followed] : {std::pair{40, true}, std::pair{41, false}}) {
        const QTemporaryDir root;
        const QDir dir(root.path());
        for (int i = 0; i < links; ++i)
            ASSERT_TRUE(QFile::link(QStringLiteral("n%1").arg(i + 1), dir.filePath(QStringLiteral("n%1").arg(i))));
        EXPECT_EQ(ui::WriteSaveFile(dir.filePath(QStringLiteral("n0")), "line"), followed) << links;
        EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("n%1").arg(links))), followed ? "line" : "") << links;
    }
}

/// Saves that take another way than the usual one: in place where the
/// folder takes no new file, or kept by a link where the file system cannot
/// swap two names; refused where the save file may not be written.
struct SaveRouteCase {
    const char* name;
    Folder folder;
    QFileDevice::Permissions saveFile;
    const char* money;
    Refusals refused;
    bool saved;
};
void PrintTo(const SaveRouteCase& c, std::ostream* out) { *out << c.name; }

constexpr auto ReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr const char* Shorter = "5";
constexpr const char* Longer = "123456789012";

class SaveRouteTest : public SaveFileTest, public ::testing::WithParamInterface<SaveRouteCase> {};

TEST_P(SaveRouteTest, SavesWhereverTheSaveFileMayBeWritten)
{
    const SaveRouteCase& c = GetParam();
    if (!c.refused.empty() && !RunningAlone())
        return RunAlone();
    const QByteArray earlier = saveTheNewGame();
    state().money = c.money;
    QFile::setPermissions(path(), c.saveFile);
    {
        std::optional<LockedFolder> locked;
        if (const auto cannot = arrange(c.folder, c.refused, locked))
            GTEST_SKIP() << *cannot;
        choose("mnusave");
    }

    if (!c.saved)
        return expectTheEarlierSaveWhole(earlier);
    EXPECT_EQ(platform.messages.back(), Saved);
    EXPECT_EQ(filesInFolder(), "SaveData.txt");
    choose("mnuload");
    EXPECT_EQ(platform.messages.back(), Loaded);
    EXPECT_EQ(main->label(4)->text(), QString::fromLatin1(c.money));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, SaveRouteTest,
    ::testing::Values(SaveRouteCase{"ShorterSaveInALockedFolder", Folder::Locked, ReadWrite, Shorter, {}, true},
                      SaveRouteCase{"LongerSaveInALockedFolder", Folder::Locked, ReadWrite, Longer, {}, true},
                      SaveRouteCase{"ReadOnlySaveFileInALockedFolder", Folder::Locked, QFileDevice::ReadOwner,
                                    Shorter, {}, false},
                      SaveRouteCase{"WhereNoNamesSwap", Folder::Free, ReadWrite, Shorter, {NoSwap}, true},
                      SaveRouteCase{"WhereNoNamesSwapNorLink", Folder::Free, ReadWrite, Longer, {NoSwap, NoLink},
                                    true}),
    [](const auto& info) { return std::string(info.param.name); });

/// What the system does to a save, in a free folder or in one that takes no
/// new file (where the save is written in place).
struct FailedSaveCase {
    const char* name;
    Folder folder;
    enum class Limit { None, EarlierSize, HundredBytes } limit;
    Refusals refused;
    const char* money = Longer;
};
void PrintTo(const FailedSaveCase& c, std::ostream* out) { *out << c.name; }

class FailedSaveTest : public SaveFileTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, SaysSoAndLeavesTheEarlierSaveByteForByte)
{
    const FailedSaveCase& c = GetParam();
    if (!c.refused.empty() && !RunningAlone())
        return RunAlone();

    const QByteArray earlier = saveTheNewGame();
    ASSERT_GT(earlier.size(), 100);
    state().money = c.money;
    {
        std::optional<LockedFolder> locked;
        if (const auto cannot = arrange(c.folder, c.refused, locked))
            GTEST_SKIP() << *cannot;
        std::optional<FileSizeLimit> limit;
        if (c.limit == FailedSaveCase::Limit::EarlierSize)
            limit.emplace(earlier.size());
        if (c.limit == FailedSaveCase::Limit::HundredBytes)
            limit.emplace(100);
        const HangGuard guard("the save");
        choose("mnusave");
    }
    expectTheEarlierSaveWhole(earlier);
}

using Limit = FailedSaveCase::Limit;
INSTANTIATE_TEST_SUITE_P(
    SaveFile, FailedSaveTest,
    ::testing::Values(
        FailedSaveCase{"FileCannotGrow", Folder::Free, Limit::EarlierSize, {}},
        FailedSaveCase{"FileCannotGrowInALockedFolder", Folder::Locked, Limit::EarlierSize, {}},
        FailedSaveCase{"FileSizeLimitOf100Bytes", Folder::Free, Limit::HundredBytes, {}},
        FailedSaveCase{"FileSizeLimitOf100BytesInALockedFolder", Folder::Locked, Limit::HundredBytes, {}},
        FailedSaveCase{"EverySyncFails", Folder::Free, Limit::None, EverySync},
        FailedSaveCase{"EverySyncFailsInALockedFolder", Folder::Locked, Limit::None, EverySync},
        FailedSaveCase{"EverySyncFailsOnAShorterSaveInALockedFolder", Folder::Locked, Limit::None, EverySync, Shorter},
        FailedSaveCase{"FsyncFails", Folder::Free, Limit::None, {{SYS_fsync, EIO}}},
        FailedSaveCase{"FsyncFailsWhereNoNamesSwap", Folder::Free, Limit::None, Refusals{NoSwap, {SYS_fsync, EIO}}},
        FailedSaveCase{"TruncateFailsWhereNoNamesSwapNorLink", Folder::Free, Limit::None,
                       {NoSwap, NoLink, {SYS_ftruncate, EIO}}, Shorter},
        FailedSaveCase{"SwapFails", Folder::Free, Limit::None, {{SYS_renameat2, EIO}}},
        FailedSaveCase{"TruncateFailsOnAShorterSaveInALockedFolder", Folder::Locked, Limit::None,
                       {{SYS_ftruncate, EIO}}, Shorter},
        FailedSaveCase{"EveryCloseFails", Folder::Free, Limit::None, {{SYS_close, EIO}}},
        FailedSaveCase{"EveryCloseFailsInALockedFolder", Folder::Locked, Limit::None, {{SYS_close, EIO}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, AFirstSaveThatFailsLeavesNoSave)
{
    if (!RunningAlone())
        return RunAlone();
    if (const auto cannot = RefuseOnThisThread({{SYS_fsync, EIO}}))
        GTEST_SKIP() << *cannot;
    choose("mnusave");
    EXPECT_EQ(platform.messages.back(), NotSaved);
    EXPECT_EQ(filesInFolder(), "");
    choose("mnuload");
    EXPECT_EQ(platform.messages.back(), NoSave);
}

/// A small file system mounted over a folder while it lives.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            error_ = std::strerror(errno);
    }
    ~SmallFileSystem()
    {
        if (error_.empty())
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    /// Why it could not be mounted; empty once mounted.
    const std::string& error() const { return error_; }

private:
    QByteArray folder_;
    std::string error_;
};

TEST_F(SaveFileTest, AFullFileSystemFailsTheSaveAndKeepsTheEarlierOne)
{
    if (!RunningAlone())
        return RunAlone(true);
    const SmallFileSystem disk(folder.path());
    if (!disk.error().empty())
        GTEST_SKIP() << "cannot mount a file system here: " << disk.error();

    const QByteArray earlier = saveTheNewGame();
    ASSERT_FALSE(earlier.isEmpty());
    QFile filler(QDir(folder.path()).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    ASSERT_EQ(filler.error(), QFileDevice::ResourceError) << "the file system is full";
    filler.close();

    state().money = "5";
    choose("mnusave");
    expectTheEarlierSaveWhole(earlier, "SaveData.txt filler");
}

/// Something other than a file, under the save's name or at the end of a
/// link there; made in the save folder, false where it cannot be.
struct NotAFileCase {
    const char* name;
    std::function<bool(const QDir& folder)> make;
};
void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }

/// A device like /dev/null, which would take any save and keep nothing.
bool MakeNullDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}
bool MakeLink(const QDir& folder, const QString& target)
{
    return QFile::link(folder.filePath(target), folder.filePath(QStringLiteral("SaveData.txt")));
}

/// The save folder's entries and the kind of each, as lstat tells them.
std::string EntriesOf(const QDir& folder)
{
    std::string entries;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                                QDir::Name)) {
        struct stat entry {};
        ::lstat(QFile::encodeName(folder.filePath(name)).constData(), &entry);
        entries += name.toStdString() + ":" + std::to_string(entry.st_mode & S_IFMT) + " ";
    }
    return entries;
}

/// While it lives, tells whether anything in a folder was opened for writing.
class WriteWatch {
public:
    explicit WriteWatch(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MODIFY | IN_CLOSE_WRITE);
    }
    ~WriteWatch() { ::close(fd_); }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    /// Whether anything was written or opened for writing, and closed, since.
    bool sawAWrite() const
    {
        char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
};

class NotAFileTest : public SaveFileTest,
                     public ::testing::WithParamInterface<std::tuple<NotAFileCase, Folder>> {};

TEST_P(NotAFileTest, IsNeverWrittenAndTheSaveIsRefusedAtOnce)
{
    const auto& [thing, where] = GetParam();
    const QDir dir(folder.path());
    if (!thing.make(dir))
        GTEST_SKIP() << "cannot make a " << thing.name << " here: " << std::strerror(errno);
    const std::string before = EntriesOf(dir);
    {
        std::optional<LockedFolder> locked;
        if (const auto cannot = arrange(where, {}, locked))
            GTEST_SKIP() << *cannot;
        const WriteWatch watch(folder.path());
        {
            const HangGuard guard(std::string("the save over a ") + thing.name);
            choose("mnusave");
        }
        EXPECT_FALSE(watch.sawAWrite());
    }
    EXPECT_EQ(platform.messages.back(), NotSaved);
    EXPECT_EQ(EntriesOf(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, NotAFileTest,
    ::testing::Combine(
        ::testing::Values(
            NotAFileCase{"NamedPipe",
                         [](const QDir& folder) { return MakePipe(folder.filePath(QStringLiteral("SaveData.txt"))); }},
            NotAFileCase{"LinkToANamedPipe",
                         [](const QDir& folder) {
                             return MakePipe(folder.filePath(QStringLiteral("pipe"))) &&
                                    MakeLink(folder, QStringLiteral("pipe"));
                         }},
            NotAFileCase{"Device",
                         [](const QDir& folder) {
                             return MakeNullDevice(folder.filePath(QStringLiteral("SaveData.txt")));
                         }},
            NotAFileCase{"LinkToADevice",
                         [](const QDir& folder) {
                             return MakeNullDevice(folder.filePath(QStringLiteral("null"))) &&
                                    MakeLink(folder, QStringLiteral("null"));
                         }},
            NotAFileCase{"Folder", [](const QDir& folder) { return folder.mkdir(QStringLiteral("SaveData.txt")); }}),
        ::testing::Values(Folder::Free, Folder::Locked)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Folder::Locked ? "InALockedFolder" : "");
    });

// ---- loading ----

/// What may stand under the save's name, made from a good save line.
struct FoundFileCase {
    const char* name;
    std::function<bool(const QString& path, const QByteArray& line)> make;
    bool loads;
};
void PrintTo(const FoundFileCase& c, std::ostream* out) { *out << c.name; }

bool linkTo(const char* target, const QString& path) { return QFile::link(QString::fromLatin1(target), path); }

/// The good line, followed by filler up to this many bytes in all.
QByteArray paddedTo(const QByteArray& line, qint64 size) { return line + QByteArray(size - line.size(), 'x'); }

class FoundFileTest : public SaveFileTest, public ::testing::WithParamInterface<FoundFileCase> {};

TEST_P(FoundFileTest, OnlyARegularFileOfSaveSizeLoadsAndNothingElseWaits)
{
    const QByteArray line = saveTheNewGame();
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(GetParam().make(path(), line)) << GetParam().name;
    state().money = "5";
    const saved_games::SaveRecord before = saved_games::TakeSaveRecord(state());
    {
        HangGuard guard(std::string("the load of ") + GetParam().name);
        choose("mnuload");
    }
    if (GetParam().loads) {
        EXPECT_EQ(platform.messages.back(), Loaded);
        EXPECT_EQ(main->label(4)->text(), QStringLiteral("200"));
    } else {
        EXPECT_EQ(platform.messages.back(), NoSave);
        EXPECT_EQ(saved_games::TakeSaveRecord(state()), before);
        EXPECT_EQ(main->label(4)->text(), QStringLiteral("5"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, FoundFileTest,
    ::testing::Values(
        FoundFileCase{"LinkToASave",
                      [](const QString& path, const QByteArray& line) {
                          return writeFile(path + QStringLiteral(".real"), line) &&
                                 QFile::link(path + QStringLiteral(".real"), path);
                      },
                      true},
        FoundFileCase{"FileOfTheLargestSize",
                      [](const QString& path, const QByteArray& line) {
                          return writeFile(path, paddedTo(line, ui::MaxSaveFileBytes));
                      },
                      true},
        FoundFileCase{"FileLargerThanAnySave",
                      [](const QString& path, const QByteArray& line) {
                          return writeFile(path, paddedTo(line, ui::MaxSaveFileBytes + 1));
                      },
                      false},
        FoundFileCase{"LinkToDevZero", [](const QString& path, const QByteArray&) { return linkTo("/dev/zero", path); },
                      false},
        FoundFileCase{"LinkToDevFull", [](const QString& path, const QByteArray&) { return linkTo("/dev/full", path); },
                      false},
        FoundFileCase{"NamedPipe", [](const QString& path, const QByteArray&) { return MakePipe(path); }, false},
        FoundFileCase{"Folder", [](const QString& path, const QByteArray&) { return QDir().mkdir(path); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
