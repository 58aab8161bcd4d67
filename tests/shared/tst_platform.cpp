// The real platform: Qt's own boxes, found while they are open and answered.
#include "shared/qtplatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void inputBox_data();
    void inputBox();
    void fractions();
    void reseedFromClock();
    void endProgram();

private:
    // Runs `answer` with the modal box once it is open, then closes the box if `answer`
    // left it open: a check that fails in `answer` returns before the box is answered,
    // and the test must fail rather than wait.
    static void whenModal(const std::function<void(QWidget *)> &answer);
};

void TestPlatform::whenModal(const std::function<void(QWidget *)> &answer)
{
    auto *poll = new QTimer;
    poll->setInterval(0);
    connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            poll->deleteLater();
            poll->stop();
            answer(box);
            if (box->isVisible())
                box->close();
        }
    });
    poll->start();
}

void TestPlatform::messageBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("You Win!!") << QStringLiteral("End of Match");
    QTest::newRow("markup in a name")
        << QStringLiteral("<b>Ann</b> & Bo plays first") << QStringLiteral("Start");
}

void TestPlatform::messageBox()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QtPlatform platform;
    QMessageBox *seen = nullptr;
    QList<QAbstractButton *> buttons;
    whenModal([&](QWidget *box) {
        seen = qobject_cast<QMessageBox *>(box);
        QVERIFY(seen);
        QCOMPARE(seen->windowTitle(), title);
        QCOMPARE(seen->text(), text);
        QCOMPARE(seen->textFormat(), Qt::PlainText);
        QCOMPARE(seen->icon(), QMessageBox::Information);
        buttons = seen->buttons();
        QCOMPARE(seen->standardButtons(), QMessageBox::Ok);
        QTest::mouseClick(seen->button(QMessageBox::Ok), Qt::LeftButton);
    });
    platform.messageBox(text, title);
    QVERIFY(seen);
    QCOMPARE(buttons.size(), 1);
}

void TestPlatform::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::newRow("typed, OK") << QStringLiteral("Ann & <i>Bo</i>") << true
                               << QStringLiteral("Ann & <i>Bo</i>");
    QTest::newRow("blanks, OK") << QStringLiteral("   ") << true << QStringLiteral("   ");
    QTest::newRow("nothing, OK") << QString() << true << QString();
    QTest::newRow("typed, Cancel") << QStringLiteral("Ann") << false << QString();
}

void TestPlatform::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QtPlatform platform;
    bool seen = false;
    whenModal([&](QWidget *box) {
        auto *dialog = qobject_cast<QInputDialog *>(box);
        QVERIFY(dialog);
        seen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Welcome"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Enter Your Name"));
        QLineEdit *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    QCOMPARE(platform.inputBox(QStringLiteral("Enter Your Name"), QStringLiteral("Welcome")),
             answer);
    QVERIFY(seen);
}

void TestPlatform::fractions()
{
    QtPlatform platform;
    platform.reseedFromClock();
    double sum = 0;
    QSet<double> distinct;
    const int draws = 20000;
    for (int draw = 0; draw < draws; ++draw) {
        const double r = platform.nextFraction();
        QVERIFY(r >= 0.0 && r < 1.0);
        sum += r;
        distinct.insert(r);
    }
    QVERIFY(distinct.size() > draws * 9 / 10);
    QVERIFY(qAbs(sum / draws - 0.5) < 0.02);
}

void TestPlatform::reseedFromClock()
{
    // Every game draws its first mover and the computer's takes after a reseed from the
    // clock, so games started at different times must not draw alike: not from a seed
    // that never changes, nor from the generator's own seed when no reseed takes place.
    QSet<double> firstDraws;
    const int games = 10;
    for (int game = 0; game < games; ++game) {
        QtPlatform platform;
        platform.reseedFromClock();
        firstDraws.insert(platform.nextFraction());
        QThread::msleep(1);
    }
    QCOMPARE(firstDraws.size(), games);
}

void TestPlatform::endProgram()
{
    QtPlatform platform;
    bool ranAfterEnd = false;
    QTimer::singleShot(0, [&] { platform.endProgram(); });
    QTimer::singleShot(200, [&] { ranAfterEnd = true; });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!ranAfterEnd);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
