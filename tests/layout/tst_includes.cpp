// The game's includes run one way: shared/ uses nothing above it, each board and the
// menu form use only their own files and shared/, the program's start alone knows every
// form, and no class (a header with its source file) reaches itself again through what
// it includes.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

const QStringList folders {"shared", "single_player", "two_player", "menu"};

// The program's start, by class: it lives beside the single-player board that it opens,
// and it is the one part of the game that makes the forms, so it may include them all.
const QStringList startClasses {"single_player/main", "single_player/formregistry",
                                "single_player/nodisplay", "single_player/standardstreams"};
const QString start = QStringLiteral("the start");

// What each part of the game may include besides itself.
const QMap<QString, QStringList> mayInclude {
    {"shared", {}},
    {"single_player", {"shared"}},
    {"two_player", {"shared"}},
    {"menu", {"shared"}},
    {start, {"shared", "single_player", "two_player", "menu"}},
};

using Graph = QMap<QString, QStringList>; // a file, by its path from the top, and its includes

QString folderOf(const QString &path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

QString classOf(const QString &path)
{
    return path.section(QLatin1Char('.'), 0, 0);
}

// The start, or the folder for every other file.
QString partOf(const QString &path)
{
    return startClasses.contains(classOf(path)) ? start : folderOf(path);
}

// The game's own files that a source text includes.
QStringList includesIn(const QString &text)
{
    // Every include in quotes is the game's own; one in angle brackets is when it names a
    // game folder, as the top of the tree is an include folder.
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s+(\"([^\"]+)\"|<([^>]+)>)"),
        QRegularExpression::MultilineOption);
    QStringList includes;
    for (auto found = include.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const QString bracketed = match.captured(3);
        if (bracketed.isEmpty())
            includes << match.captured(2);
        else if (folders.contains(folderOf(bracketed)))
            includes << bracketed;
    }
    return includes;
}

Graph readIncludes()
{
    const QDir top(QStringLiteral(SOURCE_DIR));
    Graph graph;
    for (const QString &folder : folders) {
        QDirIterator files(top.filePath(folder), {"*.h", "*.cpp"}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            graph[top.relativeFilePath(file.fileName())]
                = includesIn(QString::fromUtf8(file.readAll()));
        }
    }
    return graph;
}

// The same includes between classes: a header and its source file are one node.
Graph classesOf(const Graph &files)
{
    Graph classes;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString from = classOf(file.key());
        QStringList &includes = classes[from];
        for (const QString &included : file.value())
            if (const QString to = classOf(included); to != from && !includes.contains(to))
                includes << to;
    }
    return classes;
}

// Walks the includes from `path`, noting every way back to a file already on the way.
void findCycles(const Graph &graph, const QString &path, QStringList &way, QSet<QString> &done,
                QStringList &cycles)
{
    if (const qsizetype at = way.indexOf(path); at >= 0) {
        cycles << (way.mid(at) << path).join(QStringLiteral(" -> "));
        return;
    }
    if (done.contains(path))
        return;
    way << path;
    for (const QString &included : graph.value(path))
        findCycles(graph, included, way, done, cycles);
    way.removeLast();
    done.insert(path);
}

} // namespace

class TestIncludes : public QObject
{
    Q_OBJECT

private slots:
    void everyIncludeIsAFileOfTheGame();
    void partsIncludeOneWay();
    void noClassIncludesItself();
};

void TestIncludes::everyIncludeIsAFileOfTheGame()
{
    const Graph graph = readIncludes();
    QVERIFY(graph.contains(QStringLiteral("single_player/main.cpp")));
    QStringList unknown;
    for (auto file = graph.cbegin(); file != graph.cend(); ++file)
        for (const QString &included : file.value())
            if (!graph.contains(included))
                unknown << file.key() + QStringLiteral(" includes ") + included;
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
}

void TestIncludes::partsIncludeOneWay()
{
    const Graph graph = readIncludes();
    for (const QString &startClass : startClasses)
        QVERIFY2(graph.contains(startClass + QStringLiteral(".cpp")), qPrintable(startClass));
    QStringList wrongWay;
    for (auto file = graph.cbegin(); file != graph.cend(); ++file) {
        const QString part = partOf(file.key());
        for (const QString &included : file.value()) {
            const QString to = partOf(included);
            if (to != part && !mayInclude.value(part).contains(to))
                wrongWay << file.key() + QStringLiteral(" includes ") + included;
        }
    }
    QVERIFY2(wrongWay.isEmpty(), qPrintable(wrongWay.join(u'\n')));
}

void TestIncludes::noClassIncludesItself()
{
    const Graph graph = classesOf(readIncludes());
    QStringList way;
    QSet<QString> done;
    QStringList cycles;
    for (const QString &path : graph.keys())
        findCycles(graph, path, way, done, cycles);
    QVERIFY2(cycles.isEmpty(), qPrintable(cycles.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestIncludes)
#include "tst_includes.moc"
