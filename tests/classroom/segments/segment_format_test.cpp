// The names in a class folder: which are a pupil's segments and old file, and which only look
// like one.
#include <gtest/gtest.h>

#include <QSet>

#include "classroom/segments/segment_format.h"

namespace {

// ReadFolderName takes a name apart into its kind, login and segment id, and is tried first on a
// table of fixed names and then on names the program makes itself, so that making and reading
// cannot drift apart.
struct NameCase {
    const char* file;
    FolderNameKind kind;
    const char* login;
    const char* id;
};

TEST(SegmentFormat, NamesInTheFolderReadAsWhatTheyAre) {
    // The login may hold dots and even ".mojiclass" itself: in
    // "a.mojiclass.mojiclass.0000000000000000" the last ".mojiclass." divides, which leaves
    // "a.mojiclass" as the login. An id is 16 lowercase hex digits, so 15 digits or capitals make
    // a stray. Only segments and old files give a login; the other kinds leave both texts empty.
    const NameCase cases[] = {
        {"aoki.mojiclass.0123456789abcdef", FolderNameKind::Segment, "aoki", "0123456789abcdef"},
        {"taro.yamada.mojiclass.ffffffffffffffff", FolderNameKind::Segment, "taro.yamada",
         "ffffffffffffffff"},
        {"a.mojiclass.mojiclass.0000000000000000", FolderNameKind::Segment, "a.mojiclass",
         "0000000000000000"},
        {"aoki.mojiclass", FolderNameKind::Legacy, "aoki", ""},
        {"Aoki.mojiclass", FolderNameKind::Legacy, "Aoki", ""},
        {"aoki.MOJICLASS", FolderNameKind::Stray, "", ""},
        {"aoki.MojiClass", FolderNameKind::Stray, "", ""},
        {"aoki.mojiclass-journal", FolderNameKind::Stray, "", ""},
        {"aoki.mojiclass-wal", FolderNameKind::Stray, "", ""},
        {"aoki.mojiclass.0123456789ABCDEF", FolderNameKind::Stray, "", ""},
        {"aoki.mojiclass.0123456789abcde", FolderNameKind::Stray, "", ""},
        {".mojiclass", FolderNameKind::Stray, "", ""},
        {".mojiclass.0123456789abcdef", FolderNameKind::Stray, "", ""},
        {".moji-0123456789abcdef", FolderNameKind::Temporary, "", ""},
        {"notes.txt", FolderNameKind::Other, "", ""},
    };
    for (const NameCase& c : cases) {
        // Names the file in each failure below, which would otherwise not say which round of the
        // loop it came from.
        SCOPED_TRACE(c.file);
        const FolderName name = ReadFolderName(QString::fromUtf8(c.file));
        EXPECT_EQ(name.kind, c.kind);
        EXPECT_EQ(name.login, QString::fromUtf8(c.login));
        EXPECT_EQ(name.segmentId, QString::fromUtf8(c.id));
    }
}

TEST(SegmentFormat, NewNamesReadBackAndDoNotRepeat) {
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = NewSegmentId();
        const FolderName name = ReadFolderName(SegmentFileName(QStringLiteral("aoki"), id));
        ASSERT_EQ(name.kind, FolderNameKind::Segment);
        EXPECT_EQ(name.segmentId, id);
        EXPECT_EQ(ReadFolderName(NewTemporaryName()).kind, FolderNameKind::Temporary);
        seen.insert(id);
    }
    // The set drops duplicates, so 200 entries after 200 rounds mean that no id came twice.
    EXPECT_EQ(seen.size(), 200);
    EXPECT_EQ(ReadFolderName(LegacyFileName(QStringLiteral("aoki"))).kind, FolderNameKind::Legacy);
}

}  // namespace
