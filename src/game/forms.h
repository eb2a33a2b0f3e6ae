#pragma once

namespace game {

/// The game's windows, numbered as they were designed.
enum class FormId {
    Form1 = 1,  ///< main window
    Form2,      ///< lottery
    Form3,      ///< Dr.Web installer
    Form4,      ///< AVP 100 installer
    Form5,      ///< bonus password
    Form6,      ///< Windows installer
    Form7,      ///< casino
    Form8,      ///< surprise
    Form9,      ///< bank
    Form10,     ///< about
    Form11,     ///< aim of the game
    Form12,     ///< connection
    Form13,     ///< download
    Form14,     ///< Internet
    Form15,     ///< start
};

constexpr int FormCount = 15;

constexpr int toInt(FormId id) { return static_cast<int>(id); }

}  // namespace game
