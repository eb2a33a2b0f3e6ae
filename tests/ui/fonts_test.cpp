#include <QAbstractButton>
#include <QFontInfo>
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
            for (QAction* action : menu->actions())
                texts.emplace_back(action->text(), menu->font());
        }
    }
    return texts;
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
                if (c.isSpace() || c == QLatin1Char('&'))
                    continue;
                ++checked;
                EXPECT_TRUE(raw.supportsCharacter(c))
                    << "U+" << std::hex << static_cast<int>(c.unicode()) << " of \"" << text.toStdString() << "\" in "
                    << raw.familyName().toStdString() << " (window " << std::dec << id << ")";
            }
        }
    }
    EXPECT_GT(checked, 500);
}
