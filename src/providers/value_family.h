#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <concepts>
#include <map>
#include <memory>
#include <utility>

// A value that can say whether it is telling its observers something right now (LiveValue,
// LiveListModelBase).
template <class T>
concept FamilyValue = std::derived_from<T, QObject> && requires(const T &value) {
    { value.delivering() } -> std::same_as<bool>;
};

// One value per key, for as long as somebody observes it. get() hands out the value of a key
// that somebody still holds, so all observers of a key share one value (and its one live
// query); otherwise it makes a new one, which starts from the current data. When the last
// handle goes, the value goes at once, its live query with it, and the key is forgotten, so
// the family holds no more keys than values in use.
//
// Lifetimes: the family keeps only weak references, so it never touches a value that is gone;
// a value let go of after the family never touches the family. Each value keeps what it reads
// through (`uses`, the database) alive for as long as it exists itself, so a handle may
// outlive whoever made it. An observer that lets go of the value in answer to the value's own
// signal is allowed: the value then goes as soon as that signal is over, on the next turn of
// the event loop. Handles are made and dropped on the user-interface thread only.
template <FamilyValue T>
class ValueFamily {
public:
    ValueFamily() = default;
    ValueFamily(const ValueFamily &) = delete;
    ValueFamily &operator=(const ValueFamily &) = delete;

    // The value of `key`: the one in use, or else a new one from `make()` (a
    // std::unique_ptr<T>), which keeps `uses` alive until it is gone.
    template <class Make>
    std::shared_ptr<T> get(const QString &key, std::shared_ptr<const void> uses, Make &&make) {
        if (auto held = find(key)) return held;
        auto entry = std::make_unique<Entry>(std::move(uses), std::forward<Make>(make)());
        T *const value = entry->value.get();
        std::shared_ptr<T> handle(std::shared_ptr<Entry>(entry.release(), Forget{m_keys, key}),
                                  value);
        (*m_keys)[key] = handle;
        return handle;
    }

    // The value of `key` if somebody holds it.
    std::shared_ptr<T> find(const QString &key) const {
        const auto it = m_keys->find(key);
        return it == m_keys->end() ? nullptr : it->second.lock();
    }

    // Keys whose value is in use.
    qsizetype size() const { return qsizetype(m_keys->size()); }

private:
    struct Entry {
        Entry(std::shared_ptr<const void> uses, std::unique_ptr<T> value)
            : uses(std::move(uses)), value(std::move(value)) {}
        std::shared_ptr<const void> uses;  // declared first: goes after the value
        std::unique_ptr<T> value;
    };
    using Keys = std::map<QString, std::weak_ptr<T>>;

    // Runs when the last handle of a value goes.
    struct Forget {
        std::weak_ptr<Keys> keys;  // expired once the family is gone
        QString key;

        void operator()(Entry *released) const {
            std::unique_ptr<Entry> entry(released);
            if (const auto live = keys.lock()) {
                const auto it = live->find(key);
                // An entry that is not expired belongs to a newer value of the key.
                if (it != live->end() && it->second.expired()) live->erase(it);
            }
            if (entry->value->delivering()) {
                // The value is still inside its own signal; deleting it now would pull the
                // ground from under the emitting code.
                QTimer::singleShot(0, [doomed = std::shared_ptr<Entry>(
                                           std::move(entry))]() mutable { doomed.reset(); });
            }
        }
    };

    std::shared_ptr<Keys> m_keys = std::make_shared<Keys>();
};
