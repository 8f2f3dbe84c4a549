#include "ranking/fresh_read.h"

#include <fcntl.h>
#include <linux/falloc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "files/name_look.h"
#include "files/open_file.h"

namespace {

// Direct reads go in whole blocks, into memory aligned to one, from offsets that are.
constexpr std::size_t kBlock = 4096;

struct FreeAligned {
    void operator()(char* p) const { std::free(p); }
};

// GlusterFS's client keeps the bytes of small files it looked up (quick-read) and answers
// even a direct read from them for a while, though another computer has written the file
// since: measured on two mounts of one volume, about one save in 1,500 made over such bytes.
// A change of the file's space that changes neither its bytes nor its size (fallocate with
// FALLOC_FL_KEEP_SIZE over its first byte, which every ranking has) makes the client forget
// them; a filesystem that takes no fallocate has no such cache to forget.
void ForgetKeptBytes(FileCalls& calls, int fd) {
    calls.Fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1);
}

}  // namespace

bool ReadPastTheCaches(FileCalls& calls, const QByteArray& path, int lockedFd,
                       const struct stat& locked, off_t limit, QByteArray& bytes) {
    ForgetKeptBytes(calls, lockedFd);
    struct stat opened {};
    FileHandle direct = OpenRegularFile(calls, path, O_RDONLY | O_DIRECT, 0, opened);
    if (!direct.IsOpen() || !SameFile(opened, locked))
        return false;
    const std::size_t size = (static_cast<std::size_t>(limit) / kBlock + 1) * kBlock;
    const std::unique_ptr<char, FreeAligned> buffer(
        static_cast<char*>(std::aligned_alloc(kBlock, size)));
    if (!buffer)
        return false;
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(limit)) {
        const ssize_t n =
            calls.Pread(direct.Fd(), buffer.get() + done, size - done, static_cast<off_t>(done));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
        if (done % kBlock != 0)  // the end of the file
            break;
    }
    bytes = QByteArray(buffer.get(),
                       static_cast<qsizetype>(std::min(done, static_cast<std::size_t>(limit))));
    return true;
}
