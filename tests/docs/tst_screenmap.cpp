// docs/screen-map.md read against the tree: every QML file, controller,
// invokable, endpoint, sandbox handler and test a row names exists, so the map
// cannot quietly fall behind the code.
#include <QtTest>

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

namespace {

QString sourcePath(const QString& relative)
{
    return QStringLiteral(XW_SOURCE_DIR "/") + relative;
}

// Returns an empty string for a file that cannot be read. Callers then see missing text, so checks
// against it fail.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Relative path -> text of every file below `folder` matching `filters`.
QHash<QString, QString> filesBelow(const QString& folder, const QStringList& filters)
{
    // Keys are paths relative to the source dir: "<src>/qml/a/B.qml" becomes "qml/a/B.qml" by
    // dropping the prefix and its slash.
    QHash<QString, QString> files;
    QDirIterator it(sourcePath(folder), filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(int(qstrlen(XW_SOURCE_DIR)) + 1), readText(path));
    }
    return files;
}

// The `quoted` names of a table cell.
QStringList namesIn(const QString& cell)
{
    // "`A.qml`, `B.qml`" gives ["A.qml", "B.qml"]. Text outside backticks is ignored, and empty
    // backticks never match.
    QStringList names;
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    auto it = quoted.globalMatch(cell);
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// The class behind a QML type name: CRTOViewX -> ViewX, CWndX -> WndX, CRTOQYTX -> QYTX.
QString classOf(const QString& name)
{
    if (name.startsWith(QLatin1String("CRTO")))
        return name.mid(4);
    if (name.startsWith(QLatin1String("CWnd")))
        return name.mid(1);
    // Any other name is looked up unchanged as a header base name.
    return name;
}

} // namespace

// initTestCase parses the map and loads all source texts once. The data function turns each table
// row into a test row, and everyNameExists checks cells 1 to 5 against the loaded texts.
class TstScreenMap : public QObject
{
    Q_OBJECT

    QList<QStringList> m_rows;
    QHash<QString, QString> m_qml; // every QML file
    // Keyed by base name, so headers sharing a name in different folders overwrite each other.
    QHash<QString, QString> m_headers; // class name -> header text
    // The text of every .cpp file below webapi/, concatenated into one string so a single
    // contains() searches them all.
    QString m_webapi;
    QString m_sandbox;
    QString m_qmlTypes;
    // Base names such as "tst_strokeorder".
    QSet<QString> m_tests;

private slots:
    void initTestCase()
    {
        const QString map = readText(sourcePath(QStringLiteral("docs/screen-map.md")));
        QVERIFY(!map.isEmpty());
        for (const QString& line : map.split(QLatin1Char('\n'))) {
            // Table rows start with "| ". The header row starting with "| screen" is skipped, and
            // separator rows like "|---" never match.
            if (!line.startsWith(QLatin1String("| ")) || line.startsWith(QLatin1String("| screen")))
                continue;
            // "| a | b | c | d | e | f |" splits into "| a", "b", "c", "d", "e", "f |". The
            // leftover bars are harmless because only backticked names are read.
            QStringList cells = line.split(QLatin1String(" | "));
            if (cells.size() != 6)
                QFAIL(qPrintable(QStringLiteral("not six cells: ") + line));
            m_rows << cells;
        }
        // Guards against a map that parses to almost no rows, for example after a change in table
        // format.
        QVERIFY(m_rows.size() > 20);

        m_qml = filesBelow(QStringLiteral("qml"), { QStringLiteral("*.qml") });
        const QStringList code { QStringLiteral("LNTools"), QStringLiteral("app"), QStringLiteral("video"),
            QStringLiteral("windows"), QStringLiteral("views") };
        for (const QString& folder : code) {
            const QHash<QString, QString> headers = filesBelow(folder, { QStringLiteral("*.h") });
            for (auto it = headers.cbegin(); it != headers.cend(); ++it)
                m_headers.insert(QFileInfo(it.key()).completeBaseName(), it.value());
        }
        for (const QString& text : filesBelow(QStringLiteral("webapi"), { QStringLiteral("*.cpp") }))
            m_webapi += text;
        for (const QString& text : filesBelow(QStringLiteral("sandbox"), { QStringLiteral("*.cpp") }))
            m_sandbox += text;
        m_qmlTypes = readText(sourcePath(QStringLiteral("views/QmlTypes.cpp")));
        for (const QString& file : filesBelow(QStringLiteral("tests"), { QStringLiteral("tst_*.cpp") }).keys())
            m_tests << QFileInfo(file).completeBaseName();
    }

    void everyNameExists_data()
    {
        QTest::addColumn<QStringList>("cells");
        for (const QStringList& row : qAsConst(m_rows))
            QTest::newRow(qPrintable(row.at(0).mid(2).trimmed())) << row;
    }

    void everyNameExists()
    {
        QFETCH(QStringList, cells);
        for (const QString& file : namesIn(cells.at(1))) {
            bool found = false;
            // Matched by the suffix "/name", so "Foo.qml" matches "qml/x/Foo.qml" but not
            // "qml/x/MyFoo.qml".
            for (const QString& path : m_qml.keys())
                found = found || path.endsWith(QLatin1Char('/') + file);
            QVERIFY2(found, qPrintable(file));
        }
        QStringList classes;
        for (const QString& name : namesIn(cells.at(2))) {
            // Prefixed QML type names must also appear quoted in QmlTypes.cpp, where they are
            // registered.
            if (name.startsWith(QLatin1String("CRTO")) || name.startsWith(QLatin1String("CWnd")))
                QVERIFY2(m_qmlTypes.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(name));
            const QString cls = classOf(name);
            QVERIFY2(m_headers.contains(cls), qPrintable(cls));
            classes << cls;
        }
        for (const QString& call : namesIn(cells.at(3))) {
            if (call.contains(QLatin1Char('/'))) {
                // "pc/v1/user/info" captures "user/info", which must appear as "\"user/info\"" in
                // both webapi/ and sandbox/.
                static const QRegularExpression endpoint(QStringLiteral("^(pc/v1/|pc/v2/|api/v1/)(.+)$"));
                const QRegularExpressionMatch m = endpoint.match(call);
                QVERIFY2(m.hasMatch(), qPrintable(call));
                const QString path = QLatin1Char('"') + m.captured(2) + QLatin1Char('"');
                QVERIFY2(m_webapi.contains(path), qPrintable(call + QStringLiteral(" not in webapi/")));
                QVERIFY2(m_sandbox.contains(path), qPrintable(call + QStringLiteral(" not in sandbox/")));
                continue;
            }
            // A plain name must appear as a word followed by "(" in a header of this row's
            // classes. A row with calls but no classes therefore fails.
            const QRegularExpression declared(QStringLiteral("\\b%1\\(").arg(QRegularExpression::escape(call)));
            bool found = false;
            for (const QString& cls : qAsConst(classes))
                found = found || m_headers.value(cls).contains(declared);
            QVERIFY2(found, qPrintable(call + QStringLiteral(" not declared by ") + classes.join(QLatin1Char(','))));
        }
        for (const QString& handler : namesIn(cells.at(4))) {
            // "Cls::run" reads sandbox/Cls.cpp and requires "Cls::run(" in it.
            const QString cls = handler.section(QLatin1String("::"), 0, 0);
            const QString text = readText(sourcePath(QStringLiteral("sandbox/%1.cpp").arg(cls)));
            QVERIFY2(text.contains(handler + QLatin1Char('(')), qPrintable(handler));
        }
        for (const QString& test : namesIn(cells.at(5)))
            QVERIFY2(m_tests.contains(test), qPrintable(test));
    }
};

QTEST_GUILESS_MAIN(TstScreenMap)
#include "tst_screenmap.moc"
