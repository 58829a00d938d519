#include "util/csv_export.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <stdexcept>

#include <sys/stat.h>

namespace {

// The byte-order mark, EF BB BF in UTF-8, lets spreadsheets recognise the encoding; the line after
// it names the separator.
const QString kStart = u"\uFEFFsep=,\r\n"_qs;

// Stands in for the desktop's file opener, so that nothing is launched.
class FileOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

}  // namespace

class TstCsvExport : public QObject {
    Q_OBJECT
private slots:
    // While this is set, file URLs given to QDesktopServices reach m_opener by the slot name
    // "open". The registration is undone in cleanupTestCase().
    void initTestCase() { QDesktopServices::setUrlHandler(u"file"_qs, &m_opener, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_qs); }
    void init() { m_opener.opened.clear(); }

    void fields_data();
    void fields();
    void fileStartsWithMarkAndSeparatorLine();
    void fileName_data();
    void fileName();
    void savesReplacesAndOpens();
    void savedAsTheUsersDocument_data();
    void savedAsTheUsersDocument();
    void proposalMakesTheFolder();
    void unwritableFolderFails_data();
    void unwritableFolderFails();

private:
    FileOpener m_opener;
};

void TstCsvExport::fields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("written");

    QTest::newRow("comma and quotes: quoted, quotes doubled")
        << u"Table, \"VIP\""_qs << false << u"\"Table, \"\"VIP\"\"\""_qs;
    QTest::newRow("line break kept inside quotes")
        << u"first\nsecond"_qs << false << u"\"first\nsecond\""_qs;
    QTest::newRow("carriage return quoted") << u"a\rb"_qs << false << u"\"a\rb\""_qs;
    QTest::newRow("spaces kept, not quoted") << u"  Table 1  "_qs << false << u"  Table 1  "_qs;
    QTest::newRow("empty field is nothing") << QString() << false << QString();
    QTest::newRow("zero amount") << u"0.00"_qs << true << u"0.00"_qs;
    QTest::newRow("negative amount stays a number") << u"-12.50"_qs << true << u"-12.50"_qs;
    QTest::newRow("formula =") << u"=SUM(A1)"_qs << false << u"'=SUM(A1)"_qs;
    QTest::newRow("formula +") << u"+1"_qs << false << u"'+1"_qs;
    QTest::newRow("formula -") << u"-1+2"_qs << false << u"'-1+2"_qs;
    QTest::newRow("formula @") << u"@cmd"_qs << false << u"'@cmd"_qs;
    QTest::newRow("formula tab") << u"\tx"_qs << false << u"'\tx"_qs;
    QTest::newRow("formula carriage return, then quoted") << u"\rx"_qs << false << u"\"'\rx\""_qs;
    QTest::newRow("formula with a comma: apostrophe inside the quotes")
        << u"=A1,B1"_qs << false << u"\"'=A1,B1\""_qs;
    QTest::newRow("sign inside the text is no formula") << u"a-b"_qs << false << u"a-b"_qs;
    // Spreadsheets skip white space before a formula sign, so it starts one all the same.
    QTest::newRow("formula after a space") << u" =1+1"_qs << false << u"' =1+1"_qs;
    QTest::newRow("formula after spaces and a tab") << u"  \t@x"_qs << false << u"'  \t@x"_qs;
    QTest::newRow("formula after a no-break space") << u"\u00A0=1"_qs << false << u"'\u00A0=1"_qs;
    QTest::newRow("formula after an ideographic space")
        << u"\u3000+1"_qs << false << u"'\u3000+1"_qs;
    QTest::newRow("formula after a zero-width space and a mark")
        << u"\u200B\u200F-1"_qs << false << u"'\u200B\u200F-1"_qs;
    QTest::newRow("formula after a line break, then quoted")
        << u"\n=1"_qs << false << u"\"'\n=1\""_qs;
    QTest::newRow("full-width equals sign") << u"\uFF1D1+1"_qs << false << u"'\uFF1D1+1"_qs;
    QTest::newRow("spaces before a word are no formula")
        << u"  Table 1"_qs << false << u"  Table 1"_qs;
    QTest::newRow("only spaces are no formula") << u"   "_qs << false << u"   "_qs;
    // A NUL ends the text for many readers: it becomes the replacement character, which
    // shows that something stood there.
    QTest::newRow("NUL inside") << u"Pool"_qs + QChar(0) + u"Table"_qs << false
                                << u"Pool\uFFFDTable"_qs;
    QTest::newRow("NUL alone") << QString(QChar(0)) << false << u"\uFFFD"_qs;
    QTest::newRow("NUL in a plain column") << u"1"_qs + QChar(0) << true << u"1\uFFFD"_qs;
    QTest::newRow("NUL before an equals sign: replaced, so no formula")
        << QChar(0) + u"=1"_qs << false << u"\uFFFD=1"_qs;
}

void TstCsvExport::fields() {
    QFETCH(QString, field);
    QFETCH(bool, plain);
    QFETCH(QString, written);
    // The field sits in the last column of a row after a plain one; only that column may be
    // declared plain.
    const QString csv = buildCsv({u"Date"_qs, u"Amount"_qs}, {{u"09.03.2025"_qs, field}},
                                 plain ? QSet<int>{1} : QSet<int>{});
    QCOMPARE(csv, kStart + u"Date,Amount\r\n09.03.2025,"_qs + written + u"\r\n"_qs);
}

void TstCsvExport::fileStartsWithMarkAndSeparatorLine() {
    // Each row has one empty field, in the middle and at the end. Its comma must stay, as in
    // "a,b,,0.00" and "c,d,e,", or later values would move to the wrong column.
    const QString csv = buildCsv(
        {u"Date"_qs, u"Type"_qs, u"Detail"_qs, u"Amount"_qs},
        {{u"a"_qs, u"b"_qs, QString(), u"0.00"_qs}, {u"c"_qs, u"d"_qs, u"e"_qs, QString()}}, {3});
    const QByteArray bytes = csv.toUtf8();
    QVERIFY(
        bytes.startsWith(QByteArray("\xEF\xBB\xBF"
                                    "sep=,\r\n")));
    // Every line ends in CR LF, the last one too, and no line is empty.
    QCOMPARE(bytes.mid(3),
             QByteArray("sep=,\r\nDate,Type,Detail,Amount\r\na,b,,0.00\r\nc,d,e,\r\n"));
}

// Each part is padded to a fixed width, 9 March at 14:05:07 becoming 20250309_140507, so names
// with the same prefix sort by time.
void TstCsvExport::fileName_data() {
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("name");
    QTest::newRow("padded month, day and time") << QDateTime(QDate(2025, 3, 9), QTime(14, 5, 7))
                                                << u"parlorbox_transactions_20250309_140507.csv"_qs;
    QTest::newRow("just before midnight") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
                                          << u"parlorbox_transactions_20261231_235959.csv"_qs;
}

void TstCsvExport::fileName() {
    QFETCH(QDateTime, at);
    QFETCH(QString, name);
    QCOMPARE(csvFileName(u"parlorbox_transactions"_qs, at), name);
}

void TstCsvExport::savesReplacesAndOpens() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"support/exports"_qs);  // parents made too
    const QDateTime at(QDate(2025, 3, 9), QTime(14, 5, 7));
    const QString first =
        saveAndOpenCsv(u"parlorbox_logs"_qs, u"\uFEFFsep=,\r\nÄ\r\n"_qs, at, folder);
    QCOMPARE(first, QDir(folder).filePath(u"parlorbox_logs_20250309_140507.csv"_qs));
    // The same second writes the same file again.
    const QString second =
        saveAndOpenCsv(u"parlorbox_logs"_qs, u"\uFEFFsep=,\r\nB\r\n"_qs, at, folder);
    QCOMPARE(second, first);
    QFile file(first);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Nothing of the first text may remain: the second save replaces the file and does not append
    // to it.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                        "sep=,\r\nB\r\n"));
    // Each save opens its file, so the same URL is listed twice.
    QCOMPARE(m_opener.opened,
             (QList<QUrl>{QUrl::fromLocalFile(first), QUrl::fromLocalFile(first)}));
}

void TstCsvExport::savedAsTheUsersDocument_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("before");  // the mode of a file already at the path, 0 for none
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("folder");
    QTest::newRow("the usual umask") << 022 << 0 << 0644 << 0755;
    QTest::newRow("a user who keeps files to themselves") << 077 << 0 << 0600 << 0700;
    QTest::newRow("over a file the user made readable to all") << 077 << 0644 << 0644 << 0700;
}

// What the user saves through the save dialog is the user's own document, like any other the
// desktop's programs write: the umask decides, not the modes of the files Parlorbox keeps.
void TstCsvExport::savedAsTheUsersDocument() {
    QFETCH(int, umask);
    QFETCH(int, before);
    QFETCH(int, file);
    QFETCH(int, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Documents/Parlorbox/takings.csv"_qs);
    const mode_t kept = ::umask(mode_t(umask));
    if (before) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
    }
    saveCsvAs(path, kStart + u"x\r\n"_qs);
    ::umask(kept);

    const auto modeOf = [](const QString &of) {
        struct stat st {};
        return ::stat(QFile::encodeName(of).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QCOMPARE(QString::number(modeOf(path), 8), QString::number(file, 8));
    QCOMPARE(QString::number(modeOf(QFileInfo(path).absolutePath()), 8),
             QString::number(folder, 8));
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
}

// The save dialog opens in the exports folder, so it is there before the dialog.
void TstCsvExport::proposalMakesTheFolder() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"Documents/Parlorbox"_qs);
    const QUrl proposed = proposedExport(folder, u"parlorbox_logs_20250309_140507.csv"_qs);
    QCOMPARE(proposed,
             QUrl::fromLocalFile(QDir(folder).filePath(u"parlorbox_logs_20250309_140507.csv"_qs)));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!QFile::exists(proposed.toLocalFile()));
}

// The two rows block the path at different depths: at the folder itself, and one level up, where
// the folder cannot be made beneath a file.
void TstCsvExport::unwritableFolderFails_data() {
    QTest::addColumn<QString>("blocked");  // a file made where the path needs a folder
    QTest::addColumn<QString>("folder");
    QTest::newRow("the folder is a file") << u"exports"_qs << u"exports"_qs;
    QTest::newRow("a parent is a file") << u"support"_qs << u"support/exports"_qs;
}

void TstCsvExport::unwritableFolderFails() {
    QFETCH(QString, blocked);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QFile blocker(dir.filePath(blocked));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The failure must arrive as an exception of this type, and before the opener is called, as
    // the next check shows.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             saveAndOpenCsv(u"parlorbox_transactions"_qs, u"x"_qs,
                                            QDateTime::currentDateTime(), dir.filePath(folder)));
    QVERIFY(m_opener.opened.isEmpty());
}

// QDesktopServices is part of Qt GUI, so this test needs the main with a GUI application, not the
// guiless one.
QTEST_MAIN(TstCsvExport)
#include "tst_csv_export.moc"
