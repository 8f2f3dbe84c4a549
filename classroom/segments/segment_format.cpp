/*
 * Fixes what a segment looks like from inside and outside: the tables it holds and the names files
 * go by in the class folder. SegmentFileName and NewTemporaryName make names that ReadFolderName
 * sorts back into kinds, so their prefix, suffix and id must change together. The schema and
 * SegmentTables() describe the same tables twice; a column added to one alone would make the
 * reader refuse new segments.
 */
#include "classroom/segments/segment_format.h"

#include <QRandomGenerator>

const char kLegacySuffix[] = ".mojiclass";

// The statements run up to the closing nullptr, which must stay last. Mistakes and pairs are tied
// to their game by `game` alone, with no foreign key, while a game's own key keeps it from being
// there twice.
const char* const kSegmentSchema[] = {
    "CREATE TABLE segment ("
    " format INTEGER NOT NULL,"
    " login TEXT NOT NULL,"
    " tier INTEGER NOT NULL,"
    " made_at TEXT NOT NULL)",
    "CREATE TABLE replaces (name TEXT NOT NULL PRIMARY KEY)",
    "CREATE TABLE games ("
    " game TEXT NOT NULL PRIMARY KEY,"
    " started_at TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " form INTEGER NOT NULL,"
    " board_number INTEGER NOT NULL,"
    " clearable_only INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " ending TEXT NOT NULL,"
    " search_used INTEGER NOT NULL,"
    " feedback INTEGER NOT NULL,"
    " undos INTEGER NOT NULL,"
    " restarts INTEGER NOT NULL,"
    " moves INTEGER NOT NULL,"
    " ranked INTEGER NOT NULL,"
    " mode TEXT NOT NULL,"
    " assignment TEXT NOT NULL)",
    "CREATE TABLE mistakes ("
    " game TEXT NOT NULL,"
    " move INTEGER NOT NULL,"
    " first_text TEXT NOT NULL,"
    " first_answer TEXT NOT NULL,"
    " second_text TEXT NOT NULL,"
    " second_answer TEXT NOT NULL,"
    " reason TEXT NOT NULL,"
    " error TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " at TEXT NOT NULL)",
    "CREATE TABLE pairs ("
    " game TEXT NOT NULL,"
    " move INTEGER NOT NULL,"
    " expression TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " seconds REAL NOT NULL,"
    " at TEXT NOT NULL)",
    nullptr,
};

namespace {

const QString kTemporaryPrefix = QStringLiteral(".moji-");

// Accepts just what RandomHex makes, so an id with capital letters is no segment's.
bool IsSegmentId(QStringView id) {
    if (id.size() != kSegmentIdLength)
        return false;
    for (QChar c : id) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

QString RandomHex() {
    QString id;
    id.reserve(kSegmentIdLength);
    for (int i = 0; i < kSegmentIdLength; ++i)
        id.append(QChar(u"0123456789abcdef"[QRandomGenerator::system()->bounded(16)]));
    return id;
}

}  // namespace

// The order of the tests decides: the temporary prefix wins over any ending. "p7.mojiclass" is
// Legacy with the login "p7", and the same followed by a dot and an id is a Segment of "p7". Names
// that hold the suffix but fit neither, such as ".mojiclass" alone or "p7.MOJICLASS", are Stray.
FolderName ReadFolderName(const QString& fileName) {
    const QString suffix = QLatin1String(kLegacySuffix);
    if (fileName.startsWith(kTemporaryPrefix))
        return {FolderNameKind::Temporary, QString(), QString()};
    if (fileName.endsWith(suffix) && fileName.size() > suffix.size())
        return {FolderNameKind::Legacy, fileName.chopped(suffix.size()), QString()};
    // Where the dot before an id would be, counted from the end. It is zero or negative for a
    // short name, so `dot > 0` must be tested before the name is indexed.
    const qsizetype dot = fileName.size() - kSegmentIdLength - 1;
    if (dot > 0 && fileName[dot] == u'.' && IsSegmentId(QStringView(fileName).mid(dot + 1))) {
        const QString base = fileName.left(dot);
        if (base.endsWith(suffix) && base.size() > suffix.size())
            return {FolderNameKind::Segment, base.chopped(suffix.size()), fileName.mid(dot + 1)};
    }
    if (fileName.contains(suffix, Qt::CaseInsensitive))
        return {FolderNameKind::Stray, QString(), QString()};
    return {};
}

// ReadFolderName gives the login and id back, provided the login is not empty and does not start
// with the temporary prefix.
QString SegmentFileName(const QString& login, const QString& segmentId) {
    return login + QLatin1String(kLegacySuffix) + QLatin1Char('.') + segmentId;
}

QString LegacyFileName(const QString& login) {
    return login + QLatin1String(kLegacySuffix);
}

QString NewSegmentId() {
    return RandomHex();
}

QString NewTemporaryName() {
    return kTemporaryPrefix + RandomHex();
}

// Table and column names must match the schema above, columns in the same order, since the reader
// compares them as lists. Built at the first call and shared afterwards.
const std::vector<SegmentTable>& SegmentTables() {
    static const std::vector<SegmentTable> tables = {
        {"segment", {"format", "login", "tier", "made_at"}},
        {"replaces", {"name"}},
        {"games",
         {"game", "started_at", "level", "form", "board_number", "clearable_only", "seconds",
          "ending", "search_used", "feedback", "undos", "restarts", "moves", "ranked", "mode",
          "assignment"}},
        {"mistakes",
         {"game", "move", "first_text", "first_answer", "second_text", "second_answer", "reason",
          "error", "kind", "at"}},
        {"pairs", {"game", "move", "expression", "answer", "kind", "seconds", "at"}},
    };
    return tables;
}
