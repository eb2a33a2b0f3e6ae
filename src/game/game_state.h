#pragma once

#include <array>
#include <string>

#include "engine/scheduler.h"

namespace game {

/// The text a hardware part, the operating system or the antivirus holds
/// while nothing is owned.
inline constexpr const char* NoneMark = "-";

/// Whether a button of the main window is shown and whether it is usable. A
/// hidden or unusable button takes neither clicks nor mouse moves.
struct ButtonFlags {
    bool visible = true;
    bool enabled = true;
};

/// The whole state of the player's game, one field per control of the main
/// window. Numbers are held as the texts the labels show ("200", "-7").
/// Timer flags are the main window's timers themselves.
class GameState {
public:
    explicit GameState(engine::Scheduler& scheduler);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Captions, in label order (Label1 .. Label55).
    std::string spareText1 = "Label1";
    std::string spareText2 = "Label2";
    std::string processorHeading = "Процессор";
    std::string money = "200";
    std::string spareText3 = "Label5";
    std::string noticeText;
    std::string eventDraw = "Label7";
    std::string hunger = "20";
    std::string fun = "20";
    std::string processor = NoneMark;
    std::string hardDiskHeading = "Винт";
    std::string hardDisk = NoneMark;
    std::string monitorHeading = "Монитор";
    std::string monitor = NoneMark;
    std::string soundCardHeading = "Звук";
    std::string soundCard = NoneMark;
    std::string videoCardHeading = "Видео";
    std::string videoCard = NoneMark;
    std::string printerHeading = "Принтер";
    std::string scannerHeading = "Сканер";
    std::string modemHeading = "Модем";
    std::string cdRomHeading = "CD-ROM";
    std::string ramHeading = "RAM";
    std::string printer = NoneMark;
    std::string scanner = NoneMark;
    std::string modem = NoneMark;
    std::string cdRom = NoneMark;
    std::string ram = NoneMark;
    std::string operatingSystemHeading = "Операционная система";
    std::string operatingSystem = NoneMark;
    std::string spareText4 = "Label31";
    std::string spareText5 = "Label32";
    std::string clockHour = "0";
    std::string clockMinutes = "0";
    std::string clockSeparator = ":";
    std::string studyHeading = "Изучение чего-либо";
    std::string englishHeading = "Английский";
    std::string programmingHeading = "Программирование";
    std::string graphicsHeading = "Графика";
    std::string jobHeading = "Работа";
    std::string payHeading = "Зарплата";
    std::string payText = "0$";
    std::string jobTitle = "Нет";
    std::string graphicsLevel = "0";
    std::string programmingLevel = "0";
    std::string englishLearned = "Нет";
    std::string graphicsOfWord = "из";
    std::string graphicsMaximum = "4";
    std::string programmingOfWord = "из";
    std::string programmingMaximum = "4";
    std::string antivirusHeading = "Антивирус";
    std::string antivirus = NoneMark;
    std::string spareText6 = "Label53";
    std::string spareText7 = "Label54";
    std::string day = "1";

    // Timers, in timer order (Timer1 .. Timer16); created in this order, which
    // is also the order in which ticks due at the same instant fire.
    engine::Timer job1PayTimer;
    engine::Timer hourTimer;
    engine::Timer eventTimer;
    engine::Timer moodTimer;
    engine::Timer minuteTimer;
    engine::Timer studyTimer;
    engine::Timer spareTimer1;
    engine::Timer bankruptcyTimer;
    engine::Timer virusTimer;
    engine::Timer job2PayTimer;
    engine::Timer job3PayTimer;
    engine::Timer job4PayTimer;
    engine::Timer dayTimer;
    engine::Timer winCheckTimer;
    engine::Timer spareTimer2;
    engine::Timer internetGateTimer;

    // Buttons, in button order (Command1 .. Command34).
    ButtonFlags job1Button;
    ButtonFlags eatButton;
    ButtonFlags job2Button;
    ButtonFlags processorButton;
    ButtonFlags hardDiskButton;
    ButtonFlags printerButton;
    ButtonFlags scannerButton;
    ButtonFlags modemButton;
    ButtonFlags monitorButton;
    ButtonFlags cdRomButton;
    ButtonFlags ramButton;
    ButtonFlags soundCardButton;
    ButtonFlags videoCardButton;
    ButtonFlags os1Button;
    ButtonFlags os2Button;
    ButtonFlags os3Button;
    ButtonFlags os4Button;
    ButtonFlags programmingCourse1Button;
    ButtonFlags programmingCourse2Button;
    ButtonFlags programmingCourse3Button;
    ButtonFlags programmingCourse4Button;
    ButtonFlags graphicsCourse1Button;
    ButtonFlags graphicsCourse2Button;
    ButtonFlags graphicsCourse3Button;
    ButtonFlags graphicsCourse4Button;
    ButtonFlags antivirus1Button;
    ButtonFlags antivirus2Button;
    ButtonFlags amuseButton;
    ButtonFlags englishButton;
    ButtonFlags casinoButton;
    ButtonFlags bankButton;
    ButtonFlags job3Button;
    ButtonFlags job4Button;
    ButtonFlags internetButton;

    /// The description box Text6.
    std::string descriptionText = "Описание";
    /// The study bar ProgressBar1, 0 to 100.
    int studyProgress = 0;

    static constexpr int LabelCount = 55;
    static constexpr int TimerCount = 16;
    static constexpr int ButtonCount = 34;

    /// The caption of LabelN, N from 1 to 55.
    std::string& label(int n);
    const std::string& label(int n) const;
    /// TimerN of the main window, N from 1 to 16.
    engine::Timer& timer(int n);
    const engine::Timer& timer(int n) const;
    /// The flags of CommandN, N from 1 to 34.
    ButtonFlags& button(int n);
    const ButtonFlags& button(int n) const;
};

/// A caption field: its label's number and the field's name.
struct CaptionField {
    int label;
    std::string GameState::*member;
    const char* name;
};

/// A timer of the main window with its design interval and start flag.
struct TimerField {
    int timer;
    engine::Timer GameState::*member;
    const char* name;  ///< the name of its enabled flag
    engine::Millis interval;
    bool startsOn;
};

/// A button of the main window and the stem of its flags' names.
struct ButtonField {
    int command;
    ButtonFlags GameState::*member;
    const char* stem;  ///< e.g. "processorButton": "…Visible", "…Enabled"
};

extern const std::array<CaptionField, GameState::LabelCount> CaptionFields;
extern const std::array<TimerField, GameState::TimerCount> TimerFields;
extern const std::array<ButtonField, GameState::ButtonCount> ButtonFields;

/// Whether a number field holds a number.
const std::array<std::string GameState::*, 9>& NumberFields();

}  // namespace game
