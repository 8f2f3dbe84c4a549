// Whether the program may change a file or directory, with read-only modes honoured for
// every user.
#pragma once

#include <QString>

// True when `path` exists and this process may change it. Root may write anywhere, but a
// file or directory whose mode has no write bit at all was made read-only on purpose and
// is treated so for every user.
bool MayWrite(const QString& path);
