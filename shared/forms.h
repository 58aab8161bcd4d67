// The program's forms by name: loads, shows, hides and unloads the two boards,
// holds the menu form and the decoded pictures from their first use to the end of
// the program, and ends the program.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

class Board;
class Platform;
class frmmenu;

enum class BoardName { Coin, coin1 };

class Forms
{
public:
    explicit Forms(Platform &platform);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // Every load makes a new board and runs its Form_Load before anything is shown.
    void Load(BoardName name);
    // Loads the board first when none is loaded under that name.
    void Show(BoardName name);
    void Hide(BoardName name);
    // The name stands for no board from here on; the old board goes once its handler is over.
    void Unload(BoardName name);

    // Ends the program at once, as Exit and the close pictures do. The boards' timers
    // stop first: the event loops wind down only after the current pass, in which a
    // tick already due would still run.
    void End();

    // The board loaded under that name, or none.
    Board *board(BoardName name) const;
    frmmenu &menuForm();
    // The picture at a resource path, decoded at its first use and shared from then on.
    QPixmap picture(const QString &path);
    Platform &platform() const { return m_platform; }

private:
    Board *&slot(BoardName name) { return m_boards[static_cast<int>(name)]; }

    Platform &m_platform;
    std::array<Board *, 2> m_boards {};
    std::unique_ptr<frmmenu> m_menuForm;
    QHash<QString, QPixmap> m_pictures;
};
