#pragma once

#include <string>

#include "game/game.h"
#include "rules/install_rules.h"
#include "support/fake_platform.h"

namespace testing_support {

/// The save of a game close to its end: the top computer, "Windows 2000",
/// English and both skills at 4, money to spend and the Internet gate on.
/// Loading it lets random play reach the Internet and the top job.
inline std::string AdvancedSave()
{
    FakePlatform platform;
    rules::WholeGame game(platform);
    game.dispatch({game::EventKind::Click, game::FormId::Form15, "Command1"});
    game::GameState& s = game.state();
    s.money = "5000";
    s.processor = "У вас Pentium III";
    s.hardDisk = "У вас 50gb";
    s.monitor = "У вас ж/к";
    s.soundCard = "У вас 126hz";
    s.videoCard = "У вас 32mb";
    s.cdRom = "У вас 56x";
    s.modem = "У вас 56kb";
    s.ram = "У вас 126mb";
    s.printer = "У вас ручной";
    s.scanner = "У вас ручной";
    s.operatingSystem = "Windows 2000";
    s.antivirus = "AVP 100";
    s.englishLearned = "Да";
    s.programmingLevel = "4";
    s.graphicsLevel = "4";
    game.dispatch({game::EventKind::Click, game::FormId::Form1, "mnusave"});
    return platform.saveFile.value_or(std::string());
}

}  // namespace testing_support
