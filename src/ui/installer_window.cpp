#include "ui/installer_window.h"

#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

#include "ui/fonts.h"

namespace ui {
namespace {

/// A design: the client area's place on the screen and size, the line's text,
/// font size and box, and the bar's box (twips).
struct InstallerDesign {
    game::FormId form;
    int left, top, width, height;
    const char* text;
    double points;
    int textLeft, textTop, textWidth, textHeight;
    int barLeft, barTop, barWidth, barHeight;
};

const InstallerDesign Designs[] = {
    {game::FormId::Form3, 3885, 4350, 4335, 735, "Установка Dr.Web", 12, 1080, 0, 2175, 375, 360, 480, 3735, 255},
    {game::FormId::Form4, 3375, 4095, 5520, 1125, "Установка AVP 100", 14.25, 1200, 240, 2895, 375, 240, 720, 5055, 255},
    {game::FormId::Form6, 2610, 4350, 7110, 1350, "Установка Windows", 15.75, 1800, 120, 4095, 495, 240, 960, 6735, 255},
};

// The designs give the client area; a fixed window's border and caption
// (6 and 25 pixels) make its outer size.
constexpr int BorderTwips = 6 * 15;
constexpr int CaptionTwips = 25 * 15;

const InstallerDesign& DesignOf(game::FormId form)
{
    for (const InstallerDesign& design : Designs)
        if (design.form == form)
            return design;
    throw std::logic_error("not an installer window");
}

WindowDesign Window(const InstallerDesign& d)
{
    return {QStringLiteral("Установка"), d.left, d.top, d.width + BorderTwips, d.height + CaptionTwips, QColor(), false,
            DesignFont(ComicSans, d.points)};
}

}  // namespace

InstallerWindowView::InstallerWindowView(game::Game& game, game::FormId form)
    : FormView(game, form, Window(DesignOf(form))), rules_(game.subsystem<shop::Installers>())
{
    const InstallerDesign& d = DesignOf(form);
    controls_.label(this, "Label1", QString::fromUtf8(d.text), d.textLeft, d.textTop, d.textWidth, d.textHeight);
    bar_ = controls_.progressBar(this, "ProgressBar1", d.barLeft, d.barTop, d.barWidth, d.barHeight);
    finishLayout();
    sync();
}

const shop::InstallerState* InstallerWindowView::installer()
{
    return rules_.window(controls_.form()).get();
}

void InstallerWindowView::sync()
{
    if (const shop::InstallerState* state = installer(); state && bar_->value() != state->progress)
        bar_->setValue(state->progress);
}

}  // namespace ui
