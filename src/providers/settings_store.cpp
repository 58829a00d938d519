#include "providers/settings_store.h"

#include "util/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMutex>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

// The file is one JSON object; each entry keeps its type beside its value,
// {"t": "string|bool|int|double", "v": ...}, so a read under another type finds nothing.
// Integers are written as decimal text because a JSON number cannot hold every qint64.

namespace {

using Value = std::variant<QString, bool, qint64, double>;
using Values = QHash<QString, Value>;

// These two names are part of the file format: after a change, entries in existing files would
// parse as malformed and be dropped.
const QString _typeKey = QStringLiteral("t");
const QString _valueKey = QStringLiteral("v");

// Keys only, never values: some values (the admin PIN) are secrets.
void _report(const QString &line) {
    std::fputs(qUtf8Printable(QStringLiteral("settings_store: ") + line + QLatin1Char('\n')),
               stdout);
    // Flushed per line, since redirected output is usually buffered and a crash would lose the
    // last reports.
    std::fflush(stdout);
}

// The final else takes whatever is not matched above, so a type added to Value needs its own
// branch here and a matching one in _parseEntry().
QJsonObject _entry(const Value &value) {
    return std::visit(
        [](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                return QJsonObject{{_typeKey, QStringLiteral("string")}, {_valueKey, v}};
            } else if constexpr (std::is_same_v<T, bool>) {
                return QJsonObject{{_typeKey, QStringLiteral("bool")}, {_valueKey, v}};
            } else if constexpr (std::is_same_v<T, qint64>) {
                return QJsonObject{{_typeKey, QStringLiteral("int")},
                                   {_valueKey, QString::number(v)}};
            } else {
                return QJsonObject{{_typeKey, QStringLiteral("double")}, {_valueKey, v}};
            }
        },
        value);
}

// The value as a QVariant of its own type; an invalid one for none.
QVariant _variant(const std::optional<Value> &value) {
    if (!value) return {};
    return std::visit([](const auto &v) { return QVariant::fromValue(v); }, *value);
}

std::optional<Value> _parseEntry(const QJsonValue &json) {
    // toObject() gives an empty object for anything that is not one, so such an entry has no known
    // type and ends at the last return.
    const QJsonObject entry = json.toObject();
    const QString type = entry.value(_typeKey).toString();
    const QJsonValue v = entry.value(_valueKey);
    if (type == QLatin1String("string") && v.isString()) {
        return Value(std::in_place_type<QString>, v.toString());
    }
    if (type == QLatin1String("bool") && v.isBool()) {
        return Value(std::in_place_type<bool>, v.toBool());
    }
    if (type == QLatin1String("int") && v.isString()) {
        bool ok = false;
        const qint64 number = v.toString().toLongLong(&ok);
        // Text such as "12x", or a number beyond the qint64 range, clears `ok` and makes the entry
        // malformed. "9007199254740993" comes back exactly, where a double would round it to
        // 9007199254740992.
        if (ok) {
            return Value(std::in_place_type<qint64>, number);
        }
        return std::nullopt;
    }
    if (type == QLatin1String("double") && v.isDouble()) {
        return Value(std::in_place_type<double>, v.toDouble());
    }
    return std::nullopt;
}

struct Loaded {
    Values values;
    // Why the file could not be used, empty when it could (or there was none).
    QString damage;
};

Loaded _readFile(const QString &path) {
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        return {{},
                error.errorString() + QStringLiteral(" at byte ") + QString::number(error.offset)};
    }
    if (!document.isObject()) {
        return {{}, QStringLiteral("not a settings file")};
    }
    Values values;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::optional<Value> value = _parseEntry(it.value())) {
            values.insert(it.key(), *std::move(value));
        } else {
            _report(QStringLiteral("ignoring the malformed entry %1").arg(it.key()));
        }
    }
    return {std::move(values), {}};
}

// Moves a file that could not be read to "<path>.damaged-<yyyyMMdd_HHmmss>", so the first save
// does not write the defaults over whatever may still be read from it. Returns where its
// bytes are now: the new name, or `path` itself when it could not be moved.
QString _setAside(const QString &path) {
    const QString stem =
        path + QStringLiteral(".damaged-") +
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd_HHmmss"));
    QString aside = stem;
    // Two damaged files in one second must not meet.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
        aside = stem + QLatin1Char('-') + QString::number(n);
    }
    return QFile::rename(path, aside) ? aside : path;
}

// Writes a temporary file beside `path`, syncs it and renames it over `path`, so a crash
// leaves either the old store or the new one. Returns the error, or "" on success.
QString _writeFile(const QString &path, const Values &values) {
    private_files::makeFolder(QFileInfo(path).absolutePath());
    QJsonObject object;
    for (auto it = values.begin(); it != values.end(); ++it) {
        object.insert(it.key(), _entry(it.value()));
    }
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The admin PIN's hash is in it.
    private_files::restrict(file);
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

}  // namespace

struct SettingsStore::Private {
    QString filePath;
    QString damagedCopy;
    QThreadPool *writer = nullptr;  // one thread, so saves never overlap; owned by the store

    mutable QMutex mutex;
    Values values;
    // Writes not yet on disk; each completes when a save that includes it has finished.
    std::vector<QPromise<void>> unsaved;
    bool saving = false;  // a save job is queued or running on the writer

    // Returns a copy made under the lock, so a later change on another thread cannot invalidate
    // it.
    std::optional<Value> get(const QString &key) const {
        const QMutexLocker lock(&mutex);
        const auto it = values.constFind(key);
        return it == values.constEnd() ? std::nullopt : std::optional<Value>(*it);
    }

    template <class T>
    std::optional<T> getAs(const QString &key) const {
        if (const std::optional<Value> value = get(key)) {
            // The stored type must match exactly, with no conversion: after setInt(key, 5),
            // getDouble(key) is empty.
            if (const T *typed = std::get_if<T>(&*value)) {
                return *typed;
            }
        }
        return std::nullopt;
    }

    QFuture<void> change(SettingsStore &store, const QString &key, std::optional<Value> value) {
        QPromise<void> promise;
        promise.start();
        QFuture<void> future = promise.future();
        std::optional<Value> before;
        bool startSave = false;
        {
            const QMutexLocker lock(&mutex);
            if (const auto it = values.constFind(key); it != values.constEnd()) before = *it;
            if (value) {
                values.insert(key, *value);
            } else {
                values.remove(key);
            }
            unsaved.push_back(std::move(promise));
            // A save job already queued or running picks it up.
            startSave = !std::exchange(saving, true);
        }
        if (startSave) writer->start([this] { saveAll(); });
        if (before != value) emit store.valueChanged(key, _variant(before), _variant(value));
        return future;
    }

    // Saves until nothing is left; writes made meanwhile share the next save.
    void saveAll() {
        // Example: A starts a job, and B and C arrive while A's file is being written. Neither
        // starts another job; the next round saves both with one write, so three changes cost two
        // saves.
        for (;;) {
            Values snapshot;
            std::vector<QPromise<void>> batch;
            {
                const QMutexLocker lock(&mutex);
                if (unsaved.empty()) {
                    // Cleared under the lock that found `unsaved` empty. A change() after this
                    // sees false and starts a new job; one before it has already queued its
                    // promise, so no write is left without a save.
                    saving = false;
                    return;
                }
                // Snapshot and batch are taken under one lock, so each promise in the batch has
                // its change in the snapshot. The hash is implicitly shared, so this copy is
                // cheap, and the slow file write then runs without blocking readers.
                snapshot = values;
                batch.swap(unsaved);
            }
            const QString error = _writeFile(filePath, snapshot);
            if (!error.isEmpty()) {
                _report(QStringLiteral("cannot save %1: %2").arg(filePath, error));
            }
            // A failed save fails the whole batch but leaves the hash as it is, so a later
            // successful save still includes these changes.
            for (QPromise<void> &promise : batch) {
                if (!error.isEmpty()) {
                    promise.setException(std::make_exception_ptr(
                        std::runtime_error("settings_store: cannot save: " + error.toStdString())));
                }
                // Called without the mutex, because a continuation may run right here on the
                // writer thread and use the store again. A write it makes is taken by the next
                // round, as `saving` is still true.
                promise.finish();
            }
        }
    }
};

QString SettingsStore::defaultFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    private_files::makeFolder(folder);
    return QDir(folder).filePath(QStringLiteral("settings.json"));
}

QFuture<std::shared_ptr<SettingsStore>> SettingsStore::load(const QString &filePath) {
    QThread *const home = QThread::currentThread();
    return QtConcurrent::run([filePath, home] {
        auto store = std::make_shared<SettingsStore>(filePath);
        Loaded loaded = _readFile(filePath);
        if (!loaded.damage.isEmpty()) {
            const QString keptAs = _setAside(filePath);
            _report(keptAs == filePath
                        ? QStringLiteral("%1 cannot be read (%2) nor moved aside; starting with "
                                         "the defaults")
                              .arg(filePath, loaded.damage)
                        : QStringLiteral("%1 cannot be read (%2); kept as %3, starting with the "
                                         "defaults")
                              .arg(filePath, loaded.damage, keptAs));
            store->d->damagedCopy = keptAs;
        }
        store->d->values = std::move(loaded.values);
        // Made on a pool thread; it belongs to the thread that asked for it.
        store->moveToThread(home);
        return store;
    });
}

SettingsStore::SettingsStore(QString filePath, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>()) {
    d->filePath = std::move(filePath);
    // As a child of the store, the pool moves with it in moveToThread() and is deleted in
    // ~QObject, after `d` is gone.
    d->writer = new QThreadPool(this);
    d->writer->setMaxThreadCount(1);
}

SettingsStore::~SettingsStore() {
    // The save job uses `d`, so it has to end before the members are destroyed.
    flush();
}

std::optional<QString> SettingsStore::getString(const QString &key) const {
    return d->getAs<QString>(key);
}

std::optional<bool> SettingsStore::getBool(const QString &key) const {
    return d->getAs<bool>(key);
}

std::optional<qint64> SettingsStore::getInt(const QString &key) const {
    return d->getAs<qint64>(key);
}

std::optional<double> SettingsStore::getDouble(const QString &key) const {
    return d->getAs<double>(key);
}

QFuture<void> SettingsStore::setString(const QString &key, const QString &value) {
    return d->change(*this, key, Value(std::in_place_type<QString>, value));
}

QFuture<void> SettingsStore::setBool(const QString &key, bool value) {
    return d->change(*this, key, Value(std::in_place_type<bool>, value));
}

QFuture<void> SettingsStore::setInt(const QString &key, qint64 value) {
    return d->change(*this, key, Value(std::in_place_type<qint64>, value));
}

QFuture<void> SettingsStore::setDouble(const QString &key, double value) {
    return d->change(*this, key, Value(std::in_place_type<double>, value));
}

QFuture<void> SettingsStore::remove(const QString &key) {
    return d->change(*this, key, std::nullopt);
}

const QString &SettingsStore::filePath() const {
    return d->filePath;
}

const QString &SettingsStore::damagedCopy() const {
    return d->damagedCopy;
}

QStringList SettingsStore::keys() const {
    const QMutexLocker lock(&d->mutex);
    return d->values.keys();
}

void SettingsStore::flush() {
    // Enough for queued writes too, because the job ends only once `unsaved` is empty. Save errors
    // show up in the futures, not here. Calling this from a continuation on the writer thread
    // would wait for itself forever.
    d->writer->waitForDone();
}
