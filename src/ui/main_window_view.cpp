/*
 * Builds the main window Form1 from the layout tables Frames, Labels and Buttons. Frames come
 * first, because each label and button picks its parent through its Box's frame index (-1 for the
 * surface). Widgets are named "Label<n>" and "Command<n>" and stored at index n, which sync()
 * walks from 1 to the state's counts, touching a widget only when the game state differs from what
 * it shows. Mouse moves over enabled buttons and the bare surface, menu clicks and the close box
 * all reach the rules through controls_.dispatch with the widget's object name.
 */
#include "ui/main_window_view.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "ui/fonts.h"
#include "ui/main_window_layout.h"
#include "ui/picture.h"
#include "ui/text_box.h"
#include "ui/twips.h"

namespace ui {
namespace {

using namespace main_layout;

// The background of every frame and of the labels whose look is Grey.
const QColor Grey(0xC0, 0xC0, 0xC0);

/// The window's own surface, with the city skyline stretched behind
/// everything. A mouse move over it clears the description box.
class Surface : public QWidget {
public:
    explicit Surface(Controls& controls) : controls_(controls)
    {
        setObjectName(QStringLiteral("Form1"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The skyline's box starts 3360 twips left of the window and is wider than the window, so
        // it reaches past both side edges.
        const QRect box = twipsRect(-3360, 0, 15360, 7890);
        // The SVG is rendered again only when the box's size in pixels differs from the cached
        // one, not on every paint.
        if (background_.size() != box.size())
            background_ = RenderPicture(QStringLiteral(":/assets/main_background.svg"), box.size());
        QPainter painter(this);
        // The dark fill covers whatever the skyline leaves bare.
        painter.fillRect(rect(), QColor(0x10, 0x14, 0x30));
        painter.drawPixmap(box.topLeft(), background_);
    }
    // The surface dispatches under its own name "Form1", so the rules see a move over the bare
    // window.
    void mouseMoveEvent(QMouseEvent*) override { controls_.dispatch(game::EventKind::MouseMove, objectName()); }

private:
    Controls& controls_;
    QPixmap background_;
};

}  // namespace

MainWindowView::MainWindowView(game::Game& game) : game_(game), controls_(game, game::FormId::Form1)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Хакер"));
    // Only the title and close hints are kept, so the window has no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont(ComicSans, 8.25));

    auto* surface = new Surface(controls_);
    setCentralWidget(surface);

    // Indexed like Frames and FrameIndex, so a Box's frame number finds its parent here.
    QGroupBox* frames[16] = {};
    for (int i = 0; i < 16; ++i) {
        const FrameSpec& f = Frames[i];
        frames[i] = controls_.frame(surface, f.caption ? QString::fromUtf8(f.caption) : QString(), f.left, f.top,
                                    f.width, f.height, Grey);
        frames[i]->setObjectName(QString::fromLatin1(f.name));
        if (f.font == FrameFont::SansSerif)
            frames[i]->setFont(DesignFont(SansSerif, 8.25));
        if (f.picture) {
            Picture* picture = controls_.picture(frames[i], f.pictureName, QString::fromLatin1(f.picture), f.pictureLeft,
                                                 f.pictureTop, f.pictureWidth, f.pictureHeight);
            // The frame's picture goes to the bottom of its siblings, beneath every other child of
            // the frame.
            picture->lower();
        }
    }
    auto parentOf = [&](const Box& box) -> QWidget* { return box.frame < 0 ? static_cast<QWidget*>(surface) : frames[box.frame]; };

    for (const LabelSpec& spec : Labels) {
        const Box& b = spec.box;
        const QString name = QStringLiteral("Label%1").arg(spec.label);
        // Only the Grey look gets a background colour here; the other looks are styled in the
        // switch below.
        QLabel* label = controls_.label(parentOf(b), name.toLatin1().constData(), QString(), b.left, b.top, b.width,
                                        b.height, spec.look == LabelLook::Grey ? Grey : QColor());
        switch (spec.look) {
        case LabelLook::Grey:
            break;
        case LabelLook::Meter: {
            label->setFont(DesignFont(SansSerif, 9.75, Bold));
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::yellow);
            label->setPalette(palette);
            break;
        }
        case LabelLook::Notice: {
            label->setFont(DesignFont(SansSerif, 12, Bold));
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::red);
            label->setPalette(palette);
            break;
        }
        case LabelLook::Hidden:
            label->hide();
            break;
        }
        // Slot 0 stays null, since sync() counts from 1.
        labels_[spec.label] = label;
    }

    for (const ButtonSpec& spec : Buttons) {
        const Box& b = spec.box;
        const QString name = QStringLiteral("Command%1").arg(spec.command);
        QPushButton* button = controls_.button(parentOf(b), name.toLatin1().constData(), QString::fromUtf8(spec.caption),
                                               b.left, b.top, b.width, b.height);
        // A button reports moves without a press only with tracking on, and the filter below needs
        // those moves.
        button->setMouseTracking(true);
        // A button ignores a move without a press, which would then reach
        // the bare window beneath it and clear the text it has just written.
        button->setAttribute(Qt::WA_NoMousePropagation);
        // Routes the button's events through eventFilter, which turns its moves into MouseMove
        // events for the rules.
        button->installEventFilter(this);
        buttons_[spec.command] = button;
    }

    // The two headings of the meters: disabled one-line text boxes.
    TextBox* hungerHeading = controls_.textBox(frames[Mood], "Text4", QStringLiteral("Голод"), 1200, 240, 735, 285);
    TextBox* funHeading = controls_.textBox(frames[Mood], "Text5", QStringLiteral("Веселье"), 1200, 1080, 735, 285);
    for (TextBox* heading : {hungerHeading, funHeading}) {
        // Disabled so the player cannot edit the headings.
        heading->setEnabled(false);
        heading->setFont(DesignFont(SansSerif, 8.25));
    }
    // The food and fun pictures sit left of the two headings, at the same tops, 240 and 1080.
    controls_.picture(frames[Mood], "Image9", QStringLiteral(":/assets/food.svg"), 120, 240, 975, 735);
    controls_.picture(frames[Mood], "Image2", QStringLiteral(":/assets/fun.svg"), 120, 1080, 1080, 780);

    description_ = new QPlainTextEdit(surface);
    description_->setObjectName(QStringLiteral("Text6"));
    description_->setReadOnly(true);
    // Together with no focus and no context menu, the player can neither select nor copy the text.
    description_->setTextInteractionFlags(Qt::NoTextInteraction);
    description_->setFocusPolicy(Qt::NoFocus);
    description_->setContextMenuPolicy(Qt::NoContextMenu);
    // Four pixels taller than designed, so that the longest descriptions
    // show their fourth line without a scroll bar.
    description_->setGeometry(twipsRect(3960, 480, 4455, 1065));
    // Moves over the box and its viewport stop here, so they do not reach the surface and clear
    // the description.
    description_->setAttribute(Qt::WA_NoMousePropagation);
    description_->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    // The player cannot write into the box; a text put there from outside
    // (through the accessibility interface) gives way to the rules' text.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] {
        // The guard skips the textChanged that showDescription's own setPlainText raises; without
        // it the handler would call itself again and again.
        if (!syncingDescription_)
            showDescription(shownDescription_);
    });

    studyBar_ = controls_.progressBar(surface, "ProgressBar1", 2160, 6600, 9255, 255);

    buildMenus();

    // The client size is fitted from the design's outer size with the menu bar's height passed in;
    // the window is then fixed at that size plus the bar.
    const QSize client = FittedClientSize(surface, OuterWidth, OuterHeight, menuBar()->sizeHint().height());
    surface->setFixedSize(client);
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    // Centred on the primary screen when there is one; otherwise the window stays where it was
    // placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    sync();
}

void MainWindowView::buildMenus()
{
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
    };
    // Each item names its menu by caption; the loop below matches it against menus, so "&Файл"
    // collects three items in this order.
    static const Item items[] = {
        {"&Файл", "mnuload", "&Загрузить"},    {"&Файл", "mnusave", "&Сохранить"},
        {"&Файл", "mnuItemExit", "&Выход"},     {"&Программы", "mnukode", "Пароль"},
        {"&Помощь", "mnuaboutprog", "О программе"}, {"&Помощь", "Mnugame", "Цель игры"},
    };
    static const struct {
        const char* name;
        const char* caption;
    } menus[] = {{"mnuFile", "&Файл"}, {"mnuProg", "&Программы"}, {"mnuHelp", "&Помощь"}};
    for (const auto& m : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        // A drop-down is a window of its own and takes no font from the bar;
        // it gets the window's, which the bar shows.
        menu->setFont(font());
        for (const Item& item : items) {
            if (std::string_view(item.menu) != m.caption)
                continue;
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            connect(action, &QAction::triggered, this,
                    [this, action] { controls_.dispatch(game::EventKind::Click, action->objectName()); });
        }
    }
}

void MainWindowView::sync()
{
    // Before the game starts there is no state to show.
    if (!game_.started())
        return;
    const game::GameState& s = game_.state();
    // shownLabels_ keeps the last text set on each label and is handed to SyncText together with
    // the state's text.
    for (int n = 1; n <= game::GameState::LabelCount; ++n)
        SyncText(labels_[n], shownLabels_[n], s.label(n));
    for (int n = 1; n <= game::GameState::ButtonCount; ++n) {
        const game::ButtonFlags& flags = s.button(n);
        QPushButton* button = buttons_[n];
        // isVisibleTo(this) rather than isVisible(), so a window that is not yet shown does not
        // make every button count as hidden.
        if (button->isVisibleTo(this) != flags.visible)
            button->setVisible(flags.visible);
        if (button->isEnabled() != flags.enabled)
            button->setEnabled(flags.enabled);
    }
    // Compared with the text last shown, not with the widget's text.
    if (shownDescription_ != s.descriptionText)
        showDescription(s.descriptionText);
    if (studyBar_->value() != s.studyProgress)
        studyBar_->setValue(s.studyProgress);
}

void MainWindowView::showDescription(const std::string& text)
{
    // Stored first, so that a later foreign edit can be undone back to this text.
    shownDescription_ = text;
    syncingDescription_ = true;
    description_->setPlainText(QString::fromStdString(text));
    syncingDescription_ = false;
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* button = qobject_cast<QPushButton*>(watched);
        // A disabled button dispatches no move.
        if (button && button->isEnabled())
            controls_.dispatch(game::EventKind::MouseMove, button->objectName());
    }
    // The base class still handles the event, so the button gets its move as usual.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowView::closeEvent(QCloseEvent* event)
{
    // The close box ends the game, after which the window may close.
    controls_.dispatch(game::EventKind::CloseBox, objectName());
    // The window closes only once the rules have ended the game; otherwise the close is refused.
    event->setAccepted(game_.ended());
}

}  // namespace ui
