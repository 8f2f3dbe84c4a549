#include "files/network_filesystem.h"

#include <sys/vfs.h>

bool IsNetworkFilesystemType(long type) {
    switch (static_cast<unsigned long>(type) & 0xffffffffUL) {
        case 0x6969:      // NFS_SUPER_MAGIC: NFS, every version
        case 0x517B:      // SMB_SUPER_MAGIC: the old smbfs
        case 0xFF534D42:  // CIFS_MAGIC_NUMBER: cifs, SMB 1
        case 0xFE534D42:  // SMB2_MAGIC_NUMBER: cifs, SMB 2 and 3
        case 0x65735546:  // FUSE_SUPER_MAGIC: GlusterFS's client, sshfs, virtiofs, any FUSE
        case 0x00C36400:  // CEPH_SUPER_MAGIC: CephFS
        case 0x5346414F:  // AFS_SUPER_MAGIC: OpenAFS
        case 0x6B414653:  // AFS_FS_MAGIC: the kernel's kAFS
        case 0x01021997:  // V9FS_MAGIC: 9p
        case 0x73757245:  // CODA_SUPER_MAGIC: Coda
        case 0x564C:      // NCP_SUPER_MAGIC: NetWare
        case 0x0BD00BD0:  // LUSTRE_SUPER_MAGIC: Lustre
        case 0x47504653:  // GPFS_SUPER_MAGIC: IBM Spectrum Scale
        case 0x20030528:  // ORANGEFS_DEVREQ_MAGIC: OrangeFS, PVFS2
        case 0x7461636F:  // OCFS2_SUPER_MAGIC: one disk shared by a cluster
        case 0x01161970:  // GFS2_MAGIC: the same
            return true;
        default:
            return false;
    }
}

bool OnNetworkFilesystem(FileCalls& calls, const QByteArray& path) {
    struct statfs status {};
    return calls.Statfs(path.constData(), &status) == 0 &&
           IsNetworkFilesystemType(static_cast<long>(status.f_type));
}
