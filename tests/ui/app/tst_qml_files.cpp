#include "ui_fixture.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QtTest>

// Every QML file of the module compiles: a type that fails shows only as "X is not a type"
// where it is used, so each file is checked on its own to name the real error.
class TstQmlFiles : public QObject {
    Q_OBJECT
private slots:
    void compiles_data();
    void compiles();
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

QTEST_MAIN(TstQmlFiles)
#include "tst_qml_files.moc"
