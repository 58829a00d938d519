#pragma once

#include <QDateTime>
#include <QFuture>

class AppRepository;
class BackupCopySetting;
class SettingsStore;

// The automatic backup and maintenance that the schedule settings ask for, run once per
// start in the background. `now` is taken once: it decides which jobs are due and is what
// the bookkeeping keys record. Every failure is written to the standard output and goes no
// further; a failed job keeps its key, so it is tried again at the next start. The store is
// read at once and written from the thread that finished the job before (its writes are
// thread-safe), so waiting for the future never needs the caller's event loop; the store and
// the repository must outlive the future. With `copies`, a new backup is also copied into the
// second backup folder once it is made and recorded; a failed copy leaves the backup and its
// key as they are (copyToSecondFolder); `copies` must outlive the future too.
QFuture<void> runStartupMaintenance(AppRepository &repository, SettingsStore &store,
                                    QDateTime now = QDateTime::currentDateTime(),
                                    BackupCopySetting *copies = nullptr);
