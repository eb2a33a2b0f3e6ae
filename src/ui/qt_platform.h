#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

#include "engine/platform.h"

class QSoundEffect;

namespace ui {

/// The platform of the real program: Qt message boxes, the system beep, the
/// explosion sound, the save file beside the program and the settings.
class QtPlatform : public engine::Platform {
public:
    /// Keeps the save file in \a saveFolder; by default in the folder of the
    /// program's own file.
    explicit QtPlatform(QString saveFolder = {});
    ~QtPlatform() override;

    void showMessage(const engine::Message& message) override;
    void beep() override;
    void playSound() override;
    std::optional<std::string> readSaveFile() override;
    bool writeSaveFile(std::string_view bytes) override;
    std::string bonusPassword() override;

    /// Called around every message box, so game time can stand still.
    void setBoxHooks(std::function<void()> opened, std::function<void()> closed);

    /// The save file's path: "SaveData.txt" in the save folder.
    QString saveFilePath() const;

private:
    QString saveFolder_;
    std::function<void()> opened_;
    std::function<void()> closed_;
    QElapsedTimer sinceBeep_;
    std::unique_ptr<QSoundEffect> sound_;
};

}  // namespace ui
