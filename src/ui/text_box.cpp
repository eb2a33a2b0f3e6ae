#include "ui/text_box.h"

#include <QEvent>
#include <QPointer>

#include "ui/unusable_look.h"

namespace ui {

TextBox::TextBox(const QString& text, QWidget* parent, EditSink onEdit)
    : QLineEdit(text, parent), onEdit_(std::move(onEdit)), rulesText_(text)
{
    // textChanged rather than textEdited: the accessibility interface sets
    // the text as a program would, and only textChanged tells of that.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
    keepReadable();
}

void TextBox::showText(const QString& text)
{
    rulesText_ = text;
    if (this->text() == text)
        return;
    fromRules_ = true;
    setText(text);
    fromRules_ = false;
    // A box the player cannot write into shows the start of a text too long
    // for it, as a classic text box does, not its last digits.
    if (!isEnabled() || isReadOnly())
        setCursorPosition(0);
}

void TextBox::changed(const QString& text)
{
    if (fromRules_)
        return;
    const QPointer<TextBox> alive(this);
    // The rules that take the edit show it back through showText.
    onEdit_(text);
    if (alive && this->text() != rulesText_)
        showText(rulesText_);
}

void TextBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepReadable();
}

void TextBox::keepReadable()
{
    const QColor text = UnusableTextColour(palette().color(QPalette::Disabled, QPalette::Base));
    if (palette().color(QPalette::Disabled, QPalette::Text) == text)
        return;
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, text);
    setPalette(readable);
}

}  // namespace ui
