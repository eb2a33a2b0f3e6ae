#include "ui/text_box.h"

#include <QPointer>

namespace ui {

TextBox::TextBox(const QString& text, QWidget* parent, EditSink onEdit)
    : QLineEdit(text, parent), onEdit_(std::move(onEdit)), rulesText_(text)
{
    // textChanged rather than textEdited: the accessibility interface sets
    // the text as a program would, and only textChanged tells of that.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::showText(const QString& text)
{
    rulesText_ = text;
    if (this->text() == text)
        return;
    fromRules_ = true;
    setText(text);
    fromRules_ = false;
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

}  // namespace ui
