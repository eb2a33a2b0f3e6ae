// The save file on a real disk: saves that the disk or the folder refuses,
// and loads of whatever may stand under the save's name.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <mutex>
#include <ostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "saved_games/save_load.h"
#include "support/save_messages.h"
#include "ui/game_app.h"
#include "ui/main_window_view.h"
#include "ui/qt_platform.h"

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

/// While it lives, no file of this process grows past a few bytes: a write
/// past the limit fails (EFBIG) instead of ending the process.
class TinyFileSizeLimit {
public:
    TinyFileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        tiny.rlim_cur = 100;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TinyFileSizeLimit(const TinyFileSizeLimit&) = delete;
    TinyFileSizeLimit& operator=(const TinyFileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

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
        EXPECT_EQ(bytesOf(path()), earlier);
        EXPECT_EQ(filesInFolder(), files);
        choose("mnuload");
        EXPECT_EQ(platform.messages.back(), Loaded);
        EXPECT_EQ(main->label(4)->text(), QStringLiteral("200"));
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

/// A folder that takes no new file: the save is written in place where the
/// save file itself may be written, and refused where it may not.
struct LockedFolderCase {
    const char* name;
    QFileDevice::Permissions saveFile;
    bool saved;
};
void PrintTo(const LockedFolderCase& c, std::ostream* out) { *out << c.name; }

class LockedFolderTest : public SaveFileTest, public ::testing::WithParamInterface<LockedFolderCase> {};

TEST_P(LockedFolderTest, SavesInPlaceOnlyWhereTheSaveFileMayBeWritten)
{
    const QByteArray earlier = saveTheNewGame();
    state().money = "5";
    QFile::setPermissions(path(), GetParam().saveFile);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        WithoutFolderOverrides asAnyAccount;
        QFile probe(QDir(folder.path()).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "this account writes into folders without write access";
        }
        choose("mnusave");
    }
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    if (!GetParam().saved)
        return expectTheEarlierSaveWhole(earlier);
    EXPECT_EQ(platform.messages.back(), Saved);
    EXPECT_EQ(filesInFolder(), "SaveData.txt");
    choose("mnuload");
    EXPECT_EQ(platform.messages.back(), Loaded);
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, LockedFolderTest,
    ::testing::Values(LockedFolderCase{"WritableSaveFile", QFileDevice::ReadOwner | QFileDevice::WriteOwner, true},
                      LockedFolderCase{"ReadOnlySaveFile", QFileDevice::ReadOwner, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, AWriteTheSystemRefusesPartWayFailsTheSaveAndKeepsTheEarlierOne)
{
    const QByteArray earlier = saveTheNewGame();
    ASSERT_GT(earlier.size(), 100);
    state().money = "5";
    {
        TinyFileSizeLimit noRoomPastAHundredBytes;
        choose("mnusave");
    }
    expectTheEarlierSaveWhole(earlier);
}

/// Runs the current test again in a process of its own with mounts of its
/// own (as root, or as the root of a user namespace of its own where this
/// account is not root), so that what it mounts goes with it; reports that
/// run's outcome here.
void RunWithOwnMounts()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KVORREL_OWN_MOUNTS"), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments;
    if (geteuid() != 0)
        arguments << QStringLiteral("--map-root-user");
    arguments << QStringLiteral("--mount") << QCoreApplication::applicationFilePath()
              << QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    run.start(QStringLiteral("unshare"), arguments);
    run.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (!output.contains(QStringLiteral("[ RUN      ]")))
        GTEST_SKIP() << "no mounts of its own here: " << (output + run.errorString()).toStdString();
    if (output.contains(QStringLiteral("[  SKIPPED ] 1 test")))
        GTEST_SKIP() << output.toStdString();
    EXPECT_TRUE(run.exitCode() == 0 && output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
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
    if (!qEnvironmentVariableIsSet("KVORREL_OWN_MOUNTS"))
        return RunWithOwnMounts();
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
                          return writeFile(path, paddedTo(line, ui::QtPlatform::MaxSaveFileBytes));
                      },
                      true},
        FoundFileCase{"FileLargerThanAnySave",
                      [](const QString& path, const QByteArray& line) {
                          return writeFile(path, paddedTo(line, ui::QtPlatform::MaxSaveFileBytes + 1));
                      },
                      false},
        FoundFileCase{"LinkToDevZero", [](const QString& path, const QByteArray&) { return linkTo("/dev/zero", path); },
                      false},
        FoundFileCase{"LinkToDevFull", [](const QString& path, const QByteArray&) { return linkTo("/dev/full", path); },
                      false},
        FoundFileCase{"NamedPipe",
                      [](const QString& path, const QByteArray&) {
                          return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                      },
                      false},
        FoundFileCase{"Folder", [](const QString& path, const QByteArray&) { return QDir().mkdir(path); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
