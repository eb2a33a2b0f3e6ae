#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

namespace ui {

/// A one-line text box of a window.
///
/// Every change of its text that the rules did not make goes to them as an
/// edit: typed or pasted by the player, or set through the accessibility
/// interface by a screen reader or an automation tool. The rules' own writes
/// (showText) do not come back as edits. A change the rules do not take is
/// undone, so the box always shows what the rules hold. Shown but not usable,
/// it draws its text in a readable shadow of its face.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using EditSink = std::function<void(const QString&)>;

    TextBox(const QString& text, QWidget* parent, EditSink onEdit);

    /// Shows the text the rules hold for the box.
    void showText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void changed(const QString& text);
    void keepReadable();

    EditSink onEdit_;
    QString rulesText_;
    bool fromRules_ = false;
};

}  // namespace ui
