#include "game.h"

class TestCoin1 : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestCoin1)
#include "tst_coin1.moc"
