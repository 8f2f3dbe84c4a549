// A class folder's names as the teacher's reading finds them: every name of a pupil's file,
// or like one, each looked at without following it; the game's files on their way into the
// folder and everything else left alone.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "classroom/segments/segment_format.h"
#include "files/file_calls.h"
#include "files/name_look.h"

struct ListedName {
    QString name;
    QByteArray path;  // the file's path as the system takes it, the name's bytes as listed
    FolderName read;  // what the name stands for
    NameLook look;
};

struct FolderListing {
    bool listed = false;  // the folder could be listed
    std::vector<ListedName> names;
};

// The names of `folder` that are a pupil's or look like one, in no set order.
FolderListing ListClassFolder(FileCalls& calls, const QString& folder);
