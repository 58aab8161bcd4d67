// The board pictures as the game embeds them, and the generator that draws them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// One embedded picture: the name that forms both its resource path and the generated file's name,
// and the pixel size it must have.
struct Picture
{
    const char *name;
    QSize size;
};

// Drives the two data-driven tests that go over every picture, one row per entry.
const Picture kPictures[] = {
    {"background", {461, 354}}, {"background2", {461, 354}}, {"coin", {39, 38}},
    {"menu", {123, 37}},        {"minimise", {25, 25}},      {"restore", {25, 25}},
    {"close", {23, 24}},
};

// Loads the picture from the Qt resources; the image is null when it is missing or cannot be
// decoded.
QImage embedded(const QString &name)
{
    return QImage(QStringLiteral(":/assets/%1.bmp").arg(name));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An empty array stands for a file that could not be opened, so callers check size or
    // emptiness before anything else.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 le32(const QByteArray &bytes, int offset)
{
    // Reads four bytes at offset as little-endian; the caller must make sure offset + 4 lies
    // inside bytes, which the 54-byte check does for the header fields.
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Empty when the images match; otherwise names the first pixel that differs.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    // Sizes are compared first, so the pixel loops below stay inside both images.
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                // Pixels are printed as eight hex digits of ARGB, so an alpha difference shows as
                // well.
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

// Empty when every pixel of area has the colour; otherwise names the first that does not.
QString firstOtherColour(const QImage &image, const QRect &area, QRgb colour)
{
    // QRect's bottom() and right() are inclusive, one less than top + height and left + width,
    // hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return QStringLiteral("pixel (%1, %2) is %3")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 8, 16);
        }
    }
    return {};
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isUncompressed24BitBmp_data();
    void isUncompressed24BitBmp();
    void clientAreaIsOneCream_data();
    void clientAreaIsOneCream();
    void twoPlayerBackgroundClearsLowGreenBits();
    void coinCornersAreCream();
    void menuTopRowIsCream();
    void buttonIsCutFromBackground_data();
    void buttonIsCutFromBackground();
    void generatorReproducesCommittedFile_data();
    void generatorReproducesCommittedFile();

private:
    QTemporaryDir m_drawn;
};

// Runs once before every test. The generator (path from the build) draws all pictures into the
// temporary directory. The run fails if it takes over 60 s, crashes or exits non-zero, and then
// shows its error output.
void TestPictures::initTestCase()
{
    QVERIFY(m_drawn.isValid());
    QProcess generator;
    generator.start(QStringLiteral(DRAWPICTURES), {m_drawn.path()});
    QVERIFY2(generator.waitForFinished(60000), qPrintable(generator.errorString()));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
}

void TestPictures::isUncompressed24BitBmp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Picture &picture : kPictures)
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name) << picture.size;
}

void TestPictures::isUncompressed24BitBmp()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QByteArray bytes = readAll(QStringLiteral(":/assets/%1.bmp").arg(name));
    // 54 bytes are the 14-byte BMP file header plus the 40-byte info header read below.
    QVERIFY2(bytes.size() >= 54, "no BMP headers");
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Offset 2 holds the size of the whole file.
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(qint32(le32(bytes, 18)), size.width());
    QCOMPARE(qint32(le32(bytes, 22)), size.height()); // positive: rows stored bottom-up
    // Offset 26 holds one colour plane and offset 28 holds 24 bits per pixel.
    QCOMPARE(le16(bytes, 26), quint16(1));
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), 0u); // BI_RGB
    // Each stored row is padded to a multiple of four bytes. Width 39: 117 bytes, (117 + 3) / 4 *
    // 4 = 120. Width 461: 1383 bytes becomes 1384.
    const int rowBytes = (size.width() * 3 + 3) / 4 * 4;
    // Offset 10 is where the pixel data starts; with the padded rows it must end exactly at the
    // file's end, so nothing trails the image.
    QCOMPARE(qsizetype(le32(bytes, 10)) + rowBytes * size.height(), bytes.size());
    QCOMPARE(embedded(name).size(), size);
}

void TestPictures::clientAreaIsOneCream_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("cream");
    QTest::newRow("single-player") << "background" << qRgb(255, 247, 224);
    QTest::newRow("two-player") << "background2" << qRgb(255, 240, 224);
}

void TestPictures::clientAreaIsOneCream()
{
    QFETCH(QString, name);
    QFETCH(QRgb, cream);
    // The rectangle spans x 3 to 457 and y 27 to 350; every pixel there must be the board's cream.
    const QString other = firstOtherColour(embedded(name), QRect(3, 27, 455, 324), cream);
    QVERIFY2(other.isEmpty(), qPrintable(other));
}

void TestPictures::twoPlayerBackgroundClearsLowGreenBits()
{
    QImage expected = embedded("background");
    QVERIFY(!expected.isNull());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb p = expected.pixel(x, y);
            // Clearing green's low three bits turns the single-player cream 247 into 240, the
            // two-player cream in clientAreaIsOneCream_data.
            expected.setPixel(x, y, qRgb(qRed(p), qGreen(p) & ~7, qBlue(p)));
        }
    }
    const QString difference = firstDifference(embedded("background2"), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictures::coinCornersAreCream()
{
    const QImage coin = embedded("coin");
    QVERIFY(!coin.isNull());
    const QRect rect = coin.rect();
    // All four corner pixels must be the two-player cream.
    for (const QPoint corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        QCOMPARE(coin.pixel(corner), qRgb(255, 240, 224));
}

void TestPictures::menuTopRowIsCream()
{
    const QImage menu = embedded("menu");
    QVERIFY(!menu.isNull());
    // A one-pixel-high rectangle, so only row 0 is checked.
    const QString other = firstOtherColour(menu, QRect(0, 0, menu.width(), 1), qRgb(255, 240, 224));
    QVERIFY2(other.isEmpty(), qPrintable(other));
}

void TestPictures::buttonIsCutFromBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::newRow("minimise") << "minimise" << QRect(386, 1, 25, 25);
    QTest::newRow("close") << "close" << QRect(435, 2, 23, 24);
}

void TestPictures::buttonIsCutFromBackground()
{
    QFETCH(QString, name);
    QFETCH(QRect, area);
    const QImage background = embedded("background");
    QVERIFY(!background.isNull());
    // The button picture must equal that rectangle of the single-player background pixel for
    // pixel, which also requires equal sizes.
    const QString difference = firstDifference(embedded(name), background.copy(area));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictures::generatorReproducesCommittedFile_data()
{
    QTest::addColumn<QString>("name");
    for (const Picture &picture : kPictures)
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name);
}

void TestPictures::generatorReproducesCommittedFile()
{
    QFETCH(QString, name);
    const QString file = name + ".bmp";
    // The committed copy is read from the source tree and compared byte for byte with what
    // initTestCase drew.
    const QByteArray committed = readAll(QDir(QStringLiteral(ASSETS_DIR)).filePath(file));
    QVERIFY2(!committed.isEmpty(), "committed picture missing");
    QVERIFY2(readAll(m_drawn.filePath(file)) == committed, "generator output differs");
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
