#pragma once

#include <QString>

// A file size as the maintenance section shows it: whole bytes below 1 KiB, whole KB (rounded)
// below 1 MiB, MB with one decimal from there on ("1023 B", "2 KB", "1.5 MB").
QString byteSizeText(qint64 bytes);
// The free space of a disk: as byteSizeText, and GB with one decimal from 1 GiB on
// ("1.5 MB", "12.3 GB").
QString diskSpaceText(qint64 bytes);
