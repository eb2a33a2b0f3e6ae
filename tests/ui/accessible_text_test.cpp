#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "side_windows/bank_window.h"
#include "side_windows/bonus_password.h"
#include "side_windows/internet.h"
#include "side_windows/lottery.h"
#include "ui_fixture.h"

using game::FormId;
using testing_support::UiTest;

namespace {

/// The real widgets as a screen reader or an automation tool sees them: the
/// accessibility interface is active and text boxes are written through it.
class AccessibleTextTest : public UiTest {
protected:
    AccessibleTextTest() : main(startGame()) { QAccessible::setActive(true); }
    ~AccessibleTextTest() override { QAccessible::setActive(false); }

    QWidget* control(FormId form, const char* name)
    {
        QWidget* window = widget(form);
        return window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    }

    /// Replaces the whole text of a box as a screen reader's edit does.
    static void replaceText(QWidget* box, const QString& text)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->editableTextInterface(), nullptr);
        accessible->editableTextInterface()->replaceText(0, accessible->textInterface()->characterCount(), text);
    }

    static QString textOf(QWidget* box)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
    }

    ui::MainWindowView* main;
};

}  // namespace

// Text set through the accessibility interface reaches the rules as an edit
// in every box the player can type into.
TEST_F(AccessibleTextTest, EveryEditableBoxTellsTheRules)
{
    auto& lottery = game().subsystem<side_windows::Lottery>().window();
    auto& password = game().subsystem<side_windows::BonusPassword>().window();
    auto& bank = game().subsystem<side_windows::BankWindow>().form();
    auto& internet = game().subsystem<side_windows::Internet>().internetWindow();
    for (FormId form : {FormId::Form2, FormId::Form5, FormId::Form9, FormId::Form14})
        game().showForm(form);
    internet.get()->page = side_windows::InternetPage::Bank;
    advance(1);

    struct Box {
        FormId form;
        const char* name;
        std::function<std::string()> rules;
    };
    const Box boxes[] = {
        {FormId::Form2, "Number2", [&] { return lottery.get()->guess; }},
        {FormId::Form5, "Text1", [&] { return password.get()->entry; }},
        {FormId::Form9, "Text2", [&] { return bank.get()->depositText; }},
        {FormId::Form9, "Text1", [&] { return bank.get()->withdrawalText; }},
        {FormId::Form14, "Text1", [&] { return internet.get()->amounts[0]; }},
        {FormId::Form14, "Text2", [&] { return internet.get()->amounts[1]; }},
        {FormId::Form14, "Text3", [&] { return internet.get()->amounts[2]; }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        QWidget* box = control(b.form, b.name);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        replaceText(box, QStringLiteral("125"));
        EXPECT_EQ(b.rules(), "125");
        EXPECT_EQ(textOf(box), QStringLiteral("125"));
    }
}

// The password window judges a password set as a value through the
// accessibility interface as it judges a typed one.
TEST_F(AccessibleTextTest, PasswordSetAsAValueIsAccepted)
{
    main->findChild<QAction*>(QStringLiteral("mnukode"))->trigger();
    QWidget* entry = control(FormId::Form5, "Text1");
    ASSERT_NE(entry, nullptr);
    QAccessible::queryAccessibleInterface(entry)->setText(QAccessible::Value, QStringLiteral("zip-quolta"));
    QTest::mouseClick(qobject_cast<QPushButton*>(control(FormId::Form5, "Command1")), Qt::LeftButton);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages.back().text, "Не верно!Ха!");
    EXPECT_EQ(main->label(4)->text(), QStringLiteral("1200"));
}

// Each change of a box reaches the rules once; what the rules write into a
// box does not come back as an edit.
TEST_F(AccessibleTextTest, TheRulesOwnWritesAreNotEdits)
{
    auto& bank = game().subsystem<side_windows::BankWindow>().form();
    game().showForm(FormId::Form9);
    advance(1);
    std::vector<std::string> edits;
    game().onTextEdited(FormId::Form9, "Text2", [&](const std::string& text) {
        edits.push_back(text);
        bank.get()->depositText = text;
    });
    auto* deposit = qobject_cast<QLineEdit*>(control(FormId::Form9, "Text2"));
    ASSERT_NE(deposit, nullptr);

    replaceText(deposit, QStringLiteral("150"));
    deposit->end(false);
    QTest::keyClick(deposit, Qt::Key_5);
    EXPECT_EQ(edits, (std::vector<std::string>{"150", "1505"}));

    bank.get()->depositText = "42";  // a write of the rules
    advance(1);
    EXPECT_EQ(deposit->text(), QStringLiteral("42"));
    EXPECT_EQ(edits.size(), 2u);
}

// A box the player cannot write into (the bank's balance, the headings of the
// meters, the description box) takes no text from outside: it goes on
// showing what the rules hold.
TEST_F(AccessibleTextTest, BoxesThePlayerCannotWriteKeepTheRulesText)
{
    game().showForm(FormId::Form9);
    advance(1);
    struct Box {
        QWidget* box;
        QString shown;
    };
    const Box boxes[] = {
        {control(FormId::Form9, "Text3"), QStringLiteral("0")},
        {control(FormId::Form1, "Text4"), QStringLiteral("Голод")},
        {control(FormId::Form1, "Text5"), QStringLiteral("Веселье")},
        {main->descriptionBox(), QStringLiteral("Описание")},
    };
    for (const Box& b : boxes) {
        ASSERT_NE(b.box, nullptr);
        SCOPED_TRACE(b.box->objectName().toStdString());
        replaceText(b.box, QStringLiteral("Купить P133, 30$"));
        EXPECT_EQ(textOf(b.box), b.shown);
    }
    EXPECT_EQ(game().subsystem<side_windows::BankWindow>().form().get()->balance, "0");
    EXPECT_EQ(game().state().descriptionText, "Описание");
}
