/*
 * Tells whether the player owns a ranking file, and shortens login names by growing a prefix until
 * the codec refuses it.
 */
#include "ranking/class_ranking.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "core/platform/login_name.h"
#include "ranking/shift_jis_name.h"

bool OwnsRankingFile(const QString& path) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    // lstat describes a link itself, so S_ISREG turns it down; a missing file also gives false.
    return ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Whole characters as far as they fit: a name is never cut inside a character.
QString LoginNameAsKept() {
    return NameAsKept(QString::fromStdString(LoginName()));
}

QString NameAsKept(const QString& login) {
    ShiftJisName codec;
    QString kept;
    for (int i = 0; i < login.size();) {
        // A surrogate pair is two QChars but one character, so both are added together.
        const int length = login.at(i).isHighSurrogate() && i + 1 < login.size() ? 2 : 1;
        const QString longer = kept + login.mid(i, length);
        // Stops at the first misfit, so the result is always an unbroken prefix of the login.
        if (!codec.Fits(longer))
            break;
        kept = longer;
        i += length;
    }
    return kept;
}
