#include "classroom/teacher/folder_listing.h"

#include <QFile>

#include <dirent.h>

#include <cerrno>
#include <memory>

namespace {

struct FolderCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

FolderListing ListClassFolder(FileCalls& calls, const QString& folder) {
    FolderListing listing;
    const QByteArray path = QFile::encodeName(folder);
    const std::unique_ptr<DIR, FolderCloser> dir(opendir(path.constData()));
    if (!dir)
        return listing;
    listing.listed = true;
    const QByteArray lead = path.endsWith('/') ? path : path + '/';
    // A listing cut short by an error is no listing: the names it missed are not gone.
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) {
            listing.listed = errno == 0;
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        FolderName read = ReadFolderName(name);
        if (read.kind == FolderNameKind::Other || read.kind == FolderNameKind::Temporary)
            continue;
        const QByteArray file = lead + entry->d_name;
        NameLook look = LookAtName(calls, file);
        // A name gone between the listing and the look was never there.
        if (look.kind == NameLook::Kind::Missing)
            continue;
        listing.names.push_back({name, file, std::move(read), look});
    }
    return listing;
}
