// The 10-byte Shift-JIS (code page 932) name field of a ranking record, both ways, through
// Qt's own converter; and a login name cut to what the field keeps.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

// The first `count` characters of a name, a surrogate pair counting as one.
QStringView FirstCharacters(const QString& name, int count);

// Whether `c` is a control character (C0, DEL or C1), which no name may hold.
bool IsControl(QChar c);

class ShiftJisName {
  public:
    ShiftJisName();

    // The field for a name: its characters in Shift-JIS as far as whole characters fit in
    // 10 bytes, padded with blanks (0x20); a control character is stored as a blank. The JIS forms
    // that Linux input methods type for 〜 ‖ − ¢ £ ¬ — are stored as code page 932's forms of the
    // same signs; any other character the code page lacks is stored as "?". A double-byte character
    // that would reach past byte 10 leaves a blank.
    QByteArray Field(const QString& name);

    // Whether the field keeps every character of `name`: five double-byte or ten
    // single-byte characters, or a mix of as many bytes.
    bool Fits(QStringView name);

    // The name in a field of 10 bytes (fewer are read as if followed by zeros). The name
    // ends at the first zero byte, so an all-zero field is the empty name; any other name
    // is padded with blanks to 10 characters. Bytes that are no Shift-JIS come out as the
    // replacement character U+FFFD, and control characters (tab, newline, escape, delete)
    // as blanks, so that a name stored raw by someone cannot break the list.
    QString Name(QByteArrayView field);

  private:
    bool RoundTrips(QStringView text, const QByteArray& bytes);
    // The bytes of `text`, or none when the code page cannot hold it.
    QByteArray Encoded(QStringView text);
    QByteArray CharacterBytes(QStringView character);
    QByteArray FieldByCharacter(QStringView characters);

    QStringEncoder encoder_;
    QStringDecoder decoder_;
};

// Any login name as far as a ranking record keeps it: a pupil's, as the results window
// offers it to them on a ranking the whole class shares.
QString NameAsKept(const QString& login);
// The player's own login name as far as a ranking record keeps it.
QString LoginNameAsKept();
