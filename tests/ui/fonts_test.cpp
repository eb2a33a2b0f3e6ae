/*
 * Checks that the design fonts resolve to the installed substitutes, that every character any
 * window shows is covered by its own font rather than a fallback, that Cyrillic letters keep
 * shapes apart from their Latin look-alikes, and that drop-down menus share the menu bar's face.
 * Shape comparisons draw single letters into greyscale images and compare which pixels are inked.
 */
#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRawFont>

#include "ui/fonts.h"
#include "ui_fixture.h"

using testing_support::UiTest;

namespace {

/// Every text a window's controls show, with the font it is drawn in.
std::vector<std::pair<QString, QFont>> shownTexts(QWidget* window)
{
    std::vector<std::pair<QString, QFont>> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The casts are tried in this order and the first match wins, so each widget gives at most
        // one text, plus its actions' texts for a menu.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.emplace_back(label->text(), label->font());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.emplace_back(button->text(), button->font());
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            texts.emplace_back(frame->title(), frame->font());
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            texts.emplace_back(box->text(), box->font());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            texts.emplace_back(text->toPlainText(), text->font());
        else if (auto* menu = qobject_cast<QMenu*>(w)) {
            texts.emplace_back(menu->title(), menu->font());
            // Menu items are recorded in the menu's font, the one they are drawn with.
            for (QAction* action : menu->actions())
                texts.emplace_back(action->text(), menu->font());
        }
    }
    return texts;
}

/// A letter drawn black on white, large enough to show its shape, at the
/// same pen position for every letter.
QImage glyph(QFont font, QChar letter)
{
    // A pixel size of 64 in a 96 by 96 image with the pen at (16, 72) gives every letter the same
    // scale and baseline, so two glyph images can be compared pixel by pixel.
    font.setPixelSize(64);
    QImage image(96, 96, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(16, 72), QString(letter));
    return image;
}

/// The share of the inked pixels of either image that the other lacks.
double shapeDifference(const QImage& a, const QImage& b)
{
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // A pixel counts as inked when its grey level is below 128.
            const bool inA = qGray(a.pixel(x, y)) < 128;
            const bool inB = qGray(b.pixel(x, y)) < 128;
            inked += inA || inB;
            differing += inA != inB;
        }
    }
    // The share is taken over the union of inked pixels: 450 differing out of 1000 inked gives
    // 0.45; two blank images give 0 instead of a division by zero.
    return inked == 0 ? 0.0 : static_cast<double>(differing) / inked;
}

}  // namespace

TEST(Fonts, DesignFamiliesResolveToInstalledFreeFonts)
{
    for (const QString& family : {ui::ComicSans, ui::SansSerif, ui::ArialBlack}) {
        const QFont font = ui::DesignFont(family, 9);
        EXPECT_EQ(QFontInfo(font).family(), ui::SubstituteFamily(family)) << family.toStdString();
        // The check below looks at the font itself, not at fallbacks.
        EXPECT_FALSE(QRawFont::fromFont(font).supportsCharacter(QChar(0x4E00)));
    }
}

TEST_F(UiTest, EveryLetterOfEveryWindowIsInItsFont)
{
    startGame();
    for (int id = 1; id <= game::FormCount; ++id) {
        const auto form = static_cast<game::FormId>(id);
        // Forms that have a game object but no window yet are shown first, so that every window's
        // texts can be checked.
        if (game().form(form) && !game().form(form)->exists())
            game().showForm(form);
    }
    app->views().sync();

    int checked = 0;
    for (int id = 1; id <= game::FormCount; ++id) {
        QWidget* window = widget(static_cast<game::FormId>(id));
        if (!window)
            continue;
        for (const auto& [text, font] : shownTexts(window)) {
            const QRawFont raw = QRawFont::fromFont(font);
            for (const QChar c : text) {
                // Spaces have no glyph to check, and an ampersand in a button or menu text marks a
                // mnemonic rather than being drawn.
                if (c.isSpace() || c == QLatin1Char('&'))
                    continue;
                ++checked;
                EXPECT_TRUE(raw.supportsCharacter(c))
                    << "U+" << std::hex << static_cast<int>(c.unicode()) << " of \"" << text.toStdString() << "\" in "
                    << raw.familyName().toStdString() << " (window " << std::dec << id << ")";
            }
        }
    }
    // Guards against the loops passing with almost nothing checked.
    EXPECT_GT(checked, 500);
}

TEST_F(UiTest, CyrillicLettersDoNotTakeTheShapesOfLatinLookAlikes)
{
    ui::MainWindowView* main = startGame();
    // The face of the buttons "Нет" and "Вид. карта" are shown in, as the
    // program resolves it.
    const QFont face = main->button(13)->font();
    const QRawFont raw = QRawFont::fromFont(face);
    const std::pair<char16_t, char> lookAlikes[] = {{u'т', 'm'}, {u'и', 'u'}, {u'д', 'g'}};
    for (const auto& [cyrillic, latin] : lookAlikes) {
        SCOPED_TRACE(QString(QChar(cyrillic)).toStdString() + " against " + latin);
        ASSERT_TRUE(raw.supportsCharacter(QChar(cyrillic)));
        // More than 40 percent of the inked pixels must differ, so each Cyrillic letter keeps its
        // own shape and is not drawn as the Latin letter it resembles.
        EXPECT_GT(shapeDifference(glyph(face, QChar(cyrillic)), glyph(face, QLatin1Char(latin))), 0.4);
    }
}

TEST_F(UiTest, DropDownMenusUseTheFaceOfTheMenuBar)
{
    ui::MainWindowView* main = startGame();
    const QFontInfo bar(main->menuBar()->font());
    EXPECT_EQ(bar.family().toStdString(), ui::SubstituteFamily(ui::ComicSans).toStdString());
    // The menu bar must hold exactly three titles, each with a drop-down menu.
    ASSERT_EQ(main->menuBar()->actions().size(), 3);
    for (QAction* title : main->menuBar()->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        const QFontInfo items(menu->font());
        EXPECT_EQ(items.family().toStdString(), bar.family().toStdString());
        EXPECT_EQ(items.pixelSize(), bar.pixelSize());
    }
}
