// The turn label's lines: broken at blanks only, never inside a word.
#include "shared/turnlabel.h"

#include <QTest>

class TestTurnLabel : public QObject
{
    Q_OBJECT

private slots:
    void wrapAtBlanks_data();
    void wrapAtBlanks();
};

// Each row gives a turn text and the lines wrapAtBlanks must make of it at 209 pixels. A word
// wider than that, hyphens and slashes included, stands whole on its own line, and the blank where
// a line breaks belongs to neither line.
void TestTurnLabel::wrapAtBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << QStringLiteral("Ann's turn") << QStringList {"Ann's turn"};
    QTest::newRow("hyphens stay together") << QStringLiteral("Anne-Marie-Louise-Josephine's turn")
                                           << QStringList {"Anne-Marie-Louise-Josephine's", "turn"};
    QTest::newRow("slashes stay together") << QStringLiteral("http://example.com/x's turn")
                                           << QStringList {"http://example.com/x's", "turn"};
    QTest::newRow("leading blanks kept")
        << QStringLiteral("  's turn") << QStringList {"  's turn"};
    QTest::newRow("break drops its blank")
        << QStringLiteral("Computer Computer is thinking...")
        << QStringList {"Computer", "Computer is", "thinking..."};
}

void TestTurnLabel::wrapAtBlanks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // A font of fixed pixel size, with widths measured here rather than assumed.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(27);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = 209;
    // Before the comparison, every expected line with an inner blank must itself fit the measured
    // width, so a row cannot expect a break that this font would not need. Single words and lines
    // that open with a blank are not measured.
    for (const QString &line : lines)
        if (line.contains(QLatin1Char(' ')) && !line.startsWith(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
    QCOMPARE(TurnLabel::wrapAtBlanks(text, metrics, width), lines);
}

QTEST_MAIN(TestTurnLabel)
#include "tst_turnlabel.moc"
