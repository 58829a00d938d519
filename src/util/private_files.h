#pragma once

#include <QString>

class QFileDevice;

// What Parlorbox keeps on disk (the database with its PIN hashes, members and money, the
// settings, backups) is for the user who runs it alone: files 0600 and folders 0700, set
// explicitly whatever the umask, as they are made. Files and folders left by earlier
// releases (the exports once kept beside the settings, too) are tightened at start. Folders
// that belong to the user (the documents folder, the parents of the application's own
// folders) are never changed, and neither is what the user saves through a save dialog (a
// PDF, a CSV export): that is the user's document, made as the umask says.
namespace private_files {

// Creates `folder` with its missing parents, each one made here 0700 (as XDG asks of a
// missing data folder); an existing `folder` is set to 0700, its existing parents are left as
// they are. False when the folder cannot be made.
bool makeFolder(const QString &folder);

// Gives the open `file` mode 0600; for a QSaveFile that is its temporary file, to be called
// before a byte is written, so the finished file is never readable by others. A failure (a
// file system without permissions) is written to standard output and gives false; the file
// may still be written.
bool restrict(QFileDevice &file);

// Sets the file at `path` to 0600; a failure is written to standard output and gives false.
bool restrictFile(const QString &path);

// Makes an empty file at `path` with mode 0600. False when something is there already or the
// file cannot be made.
bool createEmpty(const QString &path);

// Takes the group's and others' permissions from the file or folder at `path`, keeping the
// owner's (a file made read-only stays read-only). Nothing when it is missing. Failures are
// written to standard output and otherwise ignored: they never stop a start.
void tighten(const QString &path);

// tighten() for `folder` and everything beneath it. Links are left alone, and so is what they
// point to.
void tightenTree(const QString &folder);

// tighten() for the file at `path` (followed if it is a link) and the regular files beside it
// whose names start with its own: SQLite's -wal and -shm, and copies set aside as
// <name>.damaged-<date>. The folder they are in is left as it is.
void tightenWithCompanions(const QString &path);

}  // namespace private_files
