#include "game.h"

class TestStress : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
