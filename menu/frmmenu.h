// The menu form: never shown, it carries the File menu of each board and the
// commands behind their items.
#pragma once

#include <QWidget>

#include <span>

class Forms;
class Platform;
class QMenu;
enum class BoardName;

class frmmenu : public QWidget
{
    Q_OBJECT

public:
    explicit frmmenu(Forms &forms);

    QMenu *file1; // the single-player board's menu
    QMenu *file2; // the two-player board's menu

    // The commands, by item; each runs before the popup that offered it returns.
    void new1_Click();
    void one1_Click();
    void two1_Click();
    void name1_Click();
    void play1_Click();
    void about1_Click();
    void exit1_Click();
    void new2_Click();
    void one2_Click();
    void two2_Click();
    void play2_Click();
    void about2_Click();
    void exit2_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item;
    QMenu *makeMenu(const char *name, std::span<const Item> items);

    void restart(BoardName inUse, BoardName standBy, qint16 mode);
    void switchBoard(BoardName from, BoardName to);

    Forms &m_forms;
    Platform &m_platform;
};
