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

// Japanese input methods on Linux type the JIS forms of a few signs, which code page 932
// holds under other code points; each is stored as the code page's own form.
QChar CodePage932Form(QChar c) {
    switch (c.unicode()) {
        case 0x301C:  // 〜 wave dash
            return QChar(0xFF5E);
        case 0x2016:  // ‖ double vertical line
            return QChar(0x2225);
        case 0x2212:  // − minus sign
            return QChar(0xFF0D);
        case 0x00A2:  // ¢
            return QChar(0xFFE0);
        case 0x00A3:  // £
            return QChar(0xFFE1);
        case 0x00AC:  // ¬
            return QChar(0xFFE2);
        case 0x2014:  // — em dash
            return QChar(0x2015);
        default:
            return c;
    }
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

QByteArray ShiftJisName::Encoded(QStringView text) {
    QByteArray bytes = encoder_.encode(text);
    return !bytes.isEmpty() && RoundTrips(text, bytes) ? bytes : QByteArray();
}

// The character as it is first: a converter that knows the JIS form keeps it.
QByteArray ShiftJisName::CharacterBytes(QStringView character) {
    QByteArray bytes = Encoded(character);
    if (bytes.isEmpty() && character.size() == 1) {
        const QChar form = CodePage932Form(character.front());
        if (form != character.front())
            bytes = Encoded(QStringView(&form, 1));
    }
    return bytes.isEmpty() ? QByteArray("?") : bytes;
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
