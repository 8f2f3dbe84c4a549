// A file replaced whole: a new file written in full under a name of its own beside it,
// made durable and renamed over its name, so that a game killed at any moment leaves the
// old file or the new one, and a link, a pipe or anything else already at the name is
// replaced and never followed or opened.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>

#include "files/file_calls.h"

// A new name beside the target for each call; taken ones are rare and tried again.
using NameBeside = std::function<QByteArray()>;
// Steps taken on the new file, open as `fd`, before it is written; false, with errno set,
// stops the writing.
using BeforeWriting = std::function<bool(int fd)>;

// The new file, written and on the disk, until it is put in its place or removed.
class FileBeside {
  public:
    FileBeside() = default;
    FileBeside(FileCalls& calls, QByteArray name, QByteArray target, FileHandle file);
    // A file never put in place is removed.
    ~FileBeside() { Remove(); }
    FileBeside(FileBeside&& other) noexcept;
    FileBeside& operator=(FileBeside&& other) noexcept;
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Written whole, and neither in place nor removed yet.
    bool IsWritten() const { return !name_.isEmpty(); }
    const QByteArray& Name() const { return name_; }
    int Fd() const { return file_.Fd(); }

    // Closes the new file before it is put in place; false with errno set, and the file
    // removed, when the close reports an error of writing, as a network filesystem may.
    bool Close();
    // Renames the new file over the target; false with errno set, and the file removed,
    // when the rename fails.
    bool PutInPlace();
    // Renames the new file to `target` (not the target it was made beside) only where
    // nothing lies at that name; where the filesystem cannot rename so, a plain rename, which
    // a sticky folder refuses over another user's file. False with errno set (EEXIST or EPERM
    // for a name taken) when it fails; the new file then stays, to be put at another name.
    bool PutAtFreeName(const QByteArray& target);
    // Removes the new file unless it is in place; errno is kept.
    void Remove();

  private:
    FileCalls* calls_ = nullptr;
    QByteArray name_;
    QByteArray target_;
    FileHandle file_;
};

// Makes a new file beside `target` under a name from `nameBeside`, with O_CREAT, O_EXCL,
// O_NOFOLLOW and `mode` (less the umask), takes the steps `before` on it, writes all of
// `bytes` and makes them durable. Nothing is left beside `target` when a step fails: errno
// then says why, and the file returned is not written.
FileBeside WriteBeside(FileCalls& calls, const QString& target, const NameBeside& nameBeside,
                       mode_t mode, const QByteArray& bytes, const BeforeWriting& before = {});

// WriteBeside, then the new file renamed over `target`, open until then; false with errno
// set, and `target` untouched, when anything stops it.
bool ReplaceWhole(FileCalls& calls, const QString& target, const NameBeside& nameBeside,
                  mode_t mode, const QByteArray& bytes, const BeforeWriting& before = {});
