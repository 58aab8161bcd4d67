#include "game.h"

class TestSwitching : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestSwitching)
#include "tst_switching.moc"
