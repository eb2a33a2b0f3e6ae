#pragma once

#include "game/game_state.h"

namespace testing_support {

/// The state of a game played for a while: parts, a system and an
/// antivirus, two programming courses and "Paint" bought during a study,
/// "Хакер" taken, the Internet gate stopped. Its save is
/// tests/saved_games/data/played_game.txt.
inline void PlayAWhile(game::GameState& s)
{
    s.money = "1234";
    s.eventDraw = "17";
    s.hunger = "-4";
    s.fun = "12";
    s.processor = "У вас Pentium II";
    s.hardDisk = "У вас 15gb";
    s.monitor = "У вас 15''";
    s.printer = "У вас струйный";
    s.modem = "У вас 56kb";
    s.operatingSystem = "Windows 98";
    s.clockHour = "13";
    s.clockMinutes = "40";
    s.payText = "5$ в два часа";
    s.jobTitle = "Хакер";
    s.graphicsLevel = "1";
    s.programmingLevel = "2";
    s.englishLearned = "Да";
    s.antivirus = "AVP 100";
    s.day = "37";
    s.studyTimer.setEnabled(true);
    s.job2PayTimer.setEnabled(true);
    s.internetGateTimer.setEnabled(false);
    s.programmingCourse1Button.visible = false;
    s.programmingCourse2Button.visible = false;
    s.graphicsCourse1Button.visible = false;
}

}  // namespace testing_support
