#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// The typed key/value file that holds the preferences. It is loaded once; reads are then
// synchronous. A write changes the in-memory copy at once and is saved in the background
// (written to a temporary file and renamed over the old one, so a crash never leaves a
// broken store). A value stored under another type reads as absent.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    // settings.json in the user's application-data folder.
    static QString defaultFilePath();

    // Loads the store from `filePath`; a missing file gives an empty store. A file that cannot
    // be read is set aside as "<filePath>.damaged-<yyyyMMdd_HHmmss>" and the store starts
    // empty, so every setting reads its default; damagedCopy() says where it went.
    static QFuture<std::shared_ptr<SettingsStore>> load(
        const QString &filePath = defaultFilePath());

    // An empty store that saves to `filePath` (also used by load()).
    explicit SettingsStore(QString filePath, QObject *parent = nullptr);
    ~SettingsStore() override;

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;

    QFuture<void> setString(const QString &key, const QString &value);
    QFuture<void> setBool(const QString &key, bool value);
    QFuture<void> setInt(const QString &key, qint64 value);
    QFuture<void> setDouble(const QString &key, double value);
    QFuture<void> remove(const QString &key);

    const QString &filePath() const;
    // Where the bytes of a file that could not be read at load are now: the copy set aside,
    // or the file itself when it could not be moved. Empty when the file was sound or missing.
    const QString &damagedCopy() const;
    // Every key that holds a value.
    QStringList keys() const;

    // Waits until every write started so far is on disk (for shutdown and tests).
    void flush();

signals:
    // A write changed what `key` holds (storing the same value again changes nothing), on the
    // writer's thread. Each value is a QVariant of its stored type (QString, bool, qint64 or
    // double), invalid for none. Some values are secrets: whoever listens must not print them.
    void valueChanged(const QString &key, const QVariant &before, const QVariant &after);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
