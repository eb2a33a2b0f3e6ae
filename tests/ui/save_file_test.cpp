#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

#include "ui/game_app.h"
#include "ui/main_window_view.h"
#include "ui/qt_platform.h"

using engine::Message;
using engine::MessageStyle;
using game::FormId;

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

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void chooseMenuItem(QWidget* main, const char* name)
{
    auto* action = main->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

}  // namespace

TEST(SaveFileOnDisk, AFolderWithoutWriteAccessIsReportedAndTheEarlierSaveStaysWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RecordingQtPlatform platform(folder.path());
    ui::GameApp app(platform);
    app.pump().freeze();
    auto* start = app.views().view(FormId::Form15)->widget()->findChild<QPushButton*>(QStringLiteral("Command1"));
    QTest::mouseClick(start, Qt::LeftButton);
    auto* main = dynamic_cast<ui::MainWindowView*>(app.views().view(FormId::Form1));
    ASSERT_NE(main, nullptr);

    chooseMenuItem(main, "mnusave");
    const QString path = platform.saveFilePath();
    EXPECT_EQ(path, QDir(folder.path()).filePath(QStringLiteral("SaveData.txt")));
    const QByteArray earlier = bytesOf(path);
    EXPECT_TRUE(earlier.startsWith("\"Label1\",\"Label2\",\"\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0\",\"200\","));
    EXPECT_TRUE(earlier.endsWith(",#TRUE#\r\n"));
    ASSERT_EQ(platform.messages, (std::vector<Message>{{"Game Saved", "Save...", MessageStyle::Information}}));

    app.game().state().money = "5";
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        WithoutFolderOverrides asAnyAccount;
        QFile probe(QDir(folder.path()).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "this account writes into folders without write access";
        }
        chooseMenuItem(main, "mnusave");
    }
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(platform.messages.back(), (Message{"Игра не сохранена!", "Save...", MessageStyle::Critical}));
    EXPECT_EQ(bytesOf(path), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("SaveData.txt")});

    chooseMenuItem(main, "mnuload");
    EXPECT_EQ(platform.messages.back(), (Message{"Load", "Load...", MessageStyle::Information}));
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("200"));
}
