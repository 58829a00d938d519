#include "ui_fixture.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtTest>

// Every QML file of the module compiles: a type that fails shows only as "X is not a type"
// where it is used, so each file is checked on its own to name the real error.
class TstQmlFiles : public QObject {
    Q_OBJECT
private slots:
    void compiles_data();
    void compiles();
    void labelsAreTheSharedOne_data() { compiles_data(); }
    void labelsAreTheSharedOne();
};

void TstQmlFiles::compiles_data() {
    QTest::addColumn<QString>("url");
    QDirIterator files(QStringLiteral(":/Parlorbox"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int found = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(path.mid(QStringLiteral(":/Parlorbox/").size())))
            << QStringLiteral("qrc") + path;
        ++found;
    }
    QVERIFY2(found > 0, "the modules' QML files are not in the resources");
}

void TstQmlFiles::compiles() {
    QFETCH(QString, url);
    // The module's singletons need the application's scope; the root is not built.
    QTemporaryDir dir;
    const auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
    AppState state(store, dir.filePath(QStringLiteral("parlorbox.sqlite")));
    UiRoot ui(state);
    QFile file(url.mid(3));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const bool singleton = file.readAll().contains("pragma Singleton");
    QQmlComponent component(&ui.engine());
    if (singleton) {
        // A singleton is compiled when first used, through the module of its folder.
        const QFileInfo info(url);
        const QString module = info.path()
                                   .mid(QStringLiteral("qrc:/").size())
                                   .replace(QLatin1Char('/'), QLatin1Char('.'));
        component.setData(QStringLiteral("import QtQml\nimport %1\n"
                                         "QtObject { property var probe: %2 }")
                              .arg(module, info.baseName())
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe && probe->property("probe").value<QObject *>(),
                 qPrintable(component.errorString()));
        return;
    }
    component.loadUrl(QUrl(url), QQmlComponent::PreferSynchronous);
    QTRY_VERIFY(!component.isLoading());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
}

// A plain `Label` means Parlorbox.Base's, aligned with the layout's direction, only when that
// module is imported after the Qt Quick Controls ones (the last import that has a type wins);
// otherwise the style's own Label silently takes its place.
void TstQmlFiles::labelsAreTheSharedOne() {
    QFETCH(QString, url);
    QFile file(url.mid(3));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    static const QRegularExpression plainLabel(QStringLiteral("(^|[^.\\w])Label\\s*\\{"));
    if (!source.contains(plainLabel)) return;
    static const QRegularExpression imports(
        QStringLiteral("^import\\s+(QtQuick\\.Controls(\\.\\w+)?|Parlorbox\\.Base)\\s*$"),
        QRegularExpression::MultilineOption);
    QString last;
    for (auto match = imports.globalMatch(source); match.hasNext();)
        last = match.next().captured(1);
    QCOMPARE(last, QStringLiteral("Parlorbox.Base"));
}

QTEST_MAIN(TstQmlFiles)
#include "tst_qml_files.moc"
