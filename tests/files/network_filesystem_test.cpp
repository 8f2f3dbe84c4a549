// Which filesystems are another computer's too: the file servers' and the clusters', FUSE
// for GlusterFS's client among them, whatever the width of statfs's f_type; the local ones
// are not, and the filesystem of a real path is asked through the file calls.
#include "files/network_filesystem.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cerrno>
#include <cstdint>

namespace {

TEST(NetworkFilesystem, TheKindsOfFileServersAndClustersAndNoLocalOne) {
    const struct {
        const char* what;
        long type;
        bool network;
    } cases[] = {
        {"NFS", 0x6969, true},
        {"CIFS", 0xFF534D42, true},
        {"CIFS, its type read as a negative 32-bit f_type",
         static_cast<long>(static_cast<std::int32_t>(0xFF534D42)), true},
        {"SMB 2", 0xFE534D42, true},
        {"the old smbfs", 0x517B, true},
        {"FUSE (GlusterFS, sshfs)", 0x65735546, true},
        {"CephFS", 0x00C36400, true},
        {"9p", 0x01021997, true},
        {"kAFS", 0x6B414653, true},
        {"OCFS2", 0x7461636F, true},
        {"ext4", 0xEF53, false},
        {"tmpfs", 0x01021994, false},
        {"btrfs", 0x9123683E, false},
        {"XFS", 0x58465342, false},
        {"overlayfs", 0x794C7630, false},
        {"NFS's number in the upper half of a 64-bit f_type", 0x6969L << 32, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNetworkFilesystemType(c.type), c.network) << c.what;
}

// statfs answered by the test: a kind of its choice, or a failure.
class FakeStatfs : public SystemFileCalls {
  public:
    explicit FakeStatfs(long type) : type_(type) {}
    int Statfs(const char* path, struct statfs* status) override {
        asked = path;
        if (type_ < 0) {
            errno = EIO;
            return -1;
        }
        *status = {};
        status->f_type = type_;
        return 0;
    }
    QByteArray asked;

  private:
    long type_;
};

TEST(NetworkFilesystem, APathIsAskedAboutThroughTheCallsAndAFailureIsNoServer) {
    FakeStatfs nfs(0x6969);
    EXPECT_TRUE(OnNetworkFilesystem(nfs, "/home/pupil"));
    EXPECT_EQ(nfs.asked, "/home/pupil");
    FakeStatfs ext4(0xEF53);
    EXPECT_FALSE(OnNetworkFilesystem(ext4, "/home/pupil"));
    FakeStatfs failing(-1);
    EXPECT_FALSE(OnNetworkFilesystem(failing, "/home/pupil"));
}

}  // namespace
