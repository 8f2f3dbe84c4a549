#include "ranking/shift_jis_name.h"

#include "ranking/ranking_table.h"

namespace {

constexpr char kBlank = ' ';

QStringConverter::Flags Flags() {
    return QStringConverter::Flag::Stateless;
}

// "windows-31j" is code page 932 itself; plain Shift_JIS is the nearest stand-in should a
// Qt build lack it.
const char* CodecName() {
    return QStringEncoder("windows-31j").isValid() ? "windows-31j" : "Shift_JIS";
}

// The converter stands U+001A in for a byte that is no character; control characters
// that the bytes really hold (a tab) come back as themselves, so that they are saved again.
bool IsSubstitute(QChar c) {
    return c.unicode() == 0x1A;
}

}  // namespace

QStringView FirstCharacters(const QString& name, int count) {
    qsizetype end = 0;
    for (int characters = 0; end < name.size() && characters < count; ++characters)
        end += name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
    return QStringView(name).first(end);
}

ShiftJisName::ShiftJisName() : encoder_(CodecName(), Flags()), decoder_(CodecName(), Flags()) {}

bool ShiftJisName::RoundTrips(QStringView text, const QByteArray& bytes) {
    // The converter marks a character it cannot map only with a sticky error flag and a
    // substitute that decodes to U+FFFD; decoding back finds both.
    return !text.contains(QChar::ReplacementCharacter) && QString(decoder_.decode(bytes)) == text;
}

QByteArray ShiftJisName::CharacterBytes(QStringView character) {
    QByteArray bytes = encoder_.encode(character);
    return !bytes.isEmpty() && RoundTrips(character, bytes) ? bytes : QByteArray("?");
}

QByteArray ShiftJisName::Field(const QString& name) {
    QStringView characters = FirstCharacters(name, kNameChars);
    QByteArray field = encoder_.encode(characters);
    // Most names fit as they are; only the others are taken character by character.
    if (field.size() > kNameBytes || !RoundTrips(characters, field))
        field = FieldByCharacter(characters);
    field.append(kNameBytes - field.size(), kBlank);
    return field;
}

QByteArray ShiftJisName::FieldByCharacter(QStringView characters) {
    QByteArray field;
    for (qsizetype i = 0; i < characters.size();) {
        qsizetype length = characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        QByteArray bytes = CharacterBytes(characters.mid(i, length));
        if (field.size() + bytes.size() > kNameBytes)
            break;
        field += bytes;
        i += length;
    }
    return field;
}

QString ShiftJisName::Name(QByteArrayView field) {
    field = field.first(qMin<qsizetype>(field.size(), kNameBytes));
    qsizetype end = field.indexOf('\0');
    if (end >= 0)
        field = field.first(end);
    if (field.isEmpty())
        return QString();
    // The blank ends a double-byte character cut at the end of the field, which would
    // otherwise vanish without a trace; it is no trail byte, so it comes back as itself.
    QByteArray terminated = field.toByteArray() + kBlank;
    QString name = decoder_.decode(terminated);
    name.chop(1);
    for (QChar& c : name) {
        if (IsSubstitute(c))
            c = QChar::ReplacementCharacter;
    }
    if (name.size() < kNameChars)
        name.append(QString(kNameChars - name.size(), QChar(kBlank)));
    return name;
}
