// The File menus and their commands, chosen with the mouse from a board's Menu picture.
#include "game.h"

using Box = ScriptedPlatform::Box;

class TestFrmmenu : public QObject
{
    Q_OBJECT

private slots:
    void smoke();
};

void TestFrmmenu::smoke()
{
    Game game;
    game.platform.answers = {QStringLiteral("Ann")};
    game.start();
    game.platform.clearRecord();
    QMenu *menu = choose(game.coin(), "play1");
    QVERIFY(menu);
    QCOMPARE(game.platform.boxes.size(), 1);
    QCOMPARE(game.platform.boxes.first().title, QStringLiteral("Instructions"));

    QPointer<Board> gone(game.coin());
    game.platform.answers = {QStringLiteral("A"), QStringLiteral("B")};
    choose(game.coin(), "two1");
    QVERIFY(game.twoPlayer());
    QVERIFY(!game.coin());
    QCOMPARE(game.twoPlayer()->Label1->text(), QStringLiteral("A's turn"));
    Game::flushUnloaded();
    QVERIFY(!gone);
}

QTEST_MAIN(TestFrmmenu)
#include "tst_frmmenu.moc"
