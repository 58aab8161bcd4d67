/*
 * Builds the two File menus that the boards pop up, one for the single-player board and one for
 * the two-player board, from static item tables, and runs the commands behind their items. Each
 * item names a member handler that is connected to its action's triggered signal; separators carry
 * none. The commands act on the boards only through Forms, loading, showing, hiding and unloading
 * them by name, and they read and write Module1's shared state. New must set Module1::NewGameMode
 * before the stand-by board loads, because that board's Form_Load reads the mode and clears it.
 */
#include "menu/frmmenu.h"

#include "shared/forms.h"
#include "shared/module1.h"
#include "shared/platform.h"

#include <QMenu>
#include <QMouseEvent>

// One menu entry: its object name, its caption, whether it carries the fixed check mark, and the
// command it runs; a null handler leaves the entry unconnected.
struct frmmenu::Item
{
    const char *name;
    const char *caption; // "-" for a separator
    bool checked;
    void (frmmenu::*handler)();
};

namespace {

const QString rulesText = QStringLiteral(
    "Players take turns picking up coins. A player must pick up one or two or three coins at a "
    "time. The player who picks the last coin on the screen loses.");
const QString aboutText = QStringLiteral(
    "This little stuff was made by Dorvel Ambrin Hosk. You can contact me at "
    "dorvel.hosk@example.com. About should include info on this program but.. anyway.");

} // namespace

frmmenu::frmmenu(Forms &forms)
    : m_forms(forms)
    , m_platform(forms.platform())
{
    setWindowTitle(QStringLiteral("Menu"));
    resize(312, 209);

    // The single-player menu marks 1 Player Game, and it is the one menu with Computer's Name.
    static const Item file1Items[] = {
        {"new1", "New", false, &frmmenu::new1_Click},
        {"one1", "1 Player Game", true, &frmmenu::one1_Click},
        {"two1", "2 Player Game", false, &frmmenu::two1_Click},
        {"name1", "Computer's Name", false, &frmmenu::name1_Click},
        {"sep1", "-", false, nullptr},
        {"play1", "How to Play", false, &frmmenu::play1_Click},
        {"about1", "About", false, &frmmenu::about1_Click},
        {"sep2", "-", false, nullptr},
        {"exit1", "Exit", false, &frmmenu::exit1_Click},
    };
    // The two-player menu marks 2 Player Game and keeps its own captions, including the trailing
    // blank in About.
    static const Item file2Items[] = {
        {"new2", "New", false, &frmmenu::new2_Click},
        {"one2", "1 player Game", false, &frmmenu::one2_Click},
        {"two2", "2 Player Game", true, &frmmenu::two2_Click},
        {"sep3", "-", false, nullptr},
        {"play2", "How to Play", false, &frmmenu::play2_Click},
        {"about2", "About ", false, &frmmenu::about2_Click},
        {"sep4", "-", false, nullptr},
        {"exit2", "Exit", false, &frmmenu::exit2_Click},
    };
    // Both menus are children of this form, so they live as long as the form does.
    file1 = makeMenu("file1", file1Items);
    file2 = makeMenu("file2", file2Items);
}

QMenu *frmmenu::makeMenu(const char *name, std::span<const Item> items)
{
    // Both menus are titled File; only their object names tell them apart.
    auto *menu = new QMenu(QStringLiteral("File"), this);
    menu->setObjectName(QString::fromLatin1(name));
    // Every event of the menu passes through eventFilter below before the menu sees it.
    menu->installEventFilter(this);
    for (const Item &item : items) {
        const QString caption = QString::fromLatin1(item.caption);
        QAction *action
            = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.checked) {
            // The mark is fixed: choosing its item toggles it off, and it goes straight back on.
            action->setCheckable(true);
            action->setChecked(true);
            connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
        }
        // handler is a member-function pointer, so triggered calls it on this form.
        if (item.handler)
            connect(action, &QAction::triggered, this, item.handler);
    }
    return menu;
}

bool frmmenu::eventFilter(QObject *watched, QEvent *event)
{
    // The items answer the left mouse button only.
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Returning true swallows a right or middle release before the menu can trigger the item under
    // it; the cast follows the type check, so it matches the event's class.
    if (release && static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmmenu::new1_Click()
{
    // From the single-player board, coin1 is the stand-by, and mode 1 tells it to stay silent.
    restart(BoardName::Coin, BoardName::coin1, 1);
}

void frmmenu::new2_Click()
{
    // From the two-player board, mode 2 makes Coin's Form_Load skip its set-up, name prompt
    // included.
    restart(BoardName::coin1, BoardName::Coin, 2);
}

void frmmenu::two1_Click()
{
    // Show loads the two-player board first if none is loaded under its name.
    switchBoard(BoardName::Coin, BoardName::coin1);
}

void frmmenu::one2_Click()
{
    switchBoard(BoardName::coin1, BoardName::Coin);
}

void frmmenu::name1_Click()
{
    // Cancel or an empty entry stores the empty text, which Coin's next set-up turns into
    // Computer.
    Module1::ComputerName = m_platform.inputBox(QStringLiteral("Enter a name for Computer"),
                                                QStringLiteral("Computer's Name"));
}

void frmmenu::play1_Click()
{
    m_platform.messageBox(rulesText, QStringLiteral("Instructions"));
}

void frmmenu::play2_Click()
{
    m_platform.messageBox(rulesText, QStringLiteral("Instructions"));
}

void frmmenu::about1_Click()
{
    m_platform.messageBox(aboutText, QStringLiteral("Dorvel made this stuff"));
}

void frmmenu::about2_Click()
{
    // This menu's About ends its text with a blank, as its caption does.
    m_platform.messageBox(aboutText + QLatin1Char(' '), QStringLiteral("Dorvel made this stuff"));
}

void frmmenu::one1_Click()
{
    // Choosing the mode already in play only says so; nothing is reloaded.
    m_platform.messageBox(QStringLiteral("This is a One Player Game!!"),
                          QStringLiteral("Wrong Selection"));
}

void frmmenu::two2_Click()
{
    m_platform.messageBox(QStringLiteral("This is a Two Player Game!!"),
                          QStringLiteral("Wrong Selection"));
}

void frmmenu::exit1_Click()
{
    // End stops the timers and ends the event loop; it does not unload the boards.
    m_forms.End();
}

void frmmenu::exit2_Click()
{
    m_forms.End();
}

// The board in use is restarted through a stand-by load of the other board, whose
// Form_Load sees the mode, stays silent and clears it.
void frmmenu::restart(BoardName inUse, BoardName standBy, qint16 mode)
{
    // Trace for New on the two-player menu: mode 2 is set, Coin loads, skips its set-up and zeroes
    // the mode, coin1 is unloaded and reloaded with mode 0 for a full match, then Coin goes.
    Module1::NewGameMode = mode;
    m_forms.Load(standBy);
    m_forms.Hide(standBy);
    // Unload only schedules deletion, so the old board outlives this command, which still runs
    // inside its Menu picture's popup.
    m_forms.Unload(inUse);
    m_forms.Load(inUse);
    m_forms.Show(inUse);
    // The stand-by goes last, once the reloaded board is showing.
    m_forms.Unload(standBy);
}

void frmmenu::switchBoard(BoardName from, BoardName to)
{
    m_forms.Unload(from);
    m_forms.Show(to);
}
