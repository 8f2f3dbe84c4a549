#include "ranking/shift_jis_name.h"

#include "core/platform/login_name.h"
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

// The converter stands U+001A in for a byte that is no character.
bool IsSubstitute(QChar c) {
    return c.unicode() == 0x1A;
}

// The UTF-16 units of the character at `i`: two for a surrogate pair.
qsizetype CharacterLength(QStringView characters, qsizetype i) {
    return characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
}

bool IsControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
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

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

QStringView FirstCharacters(const QString& name, int count) {
    qsizetype end = 0;
    for (int characters = 0; end < name.size() && characters < count; ++characters)
        end += CharacterLength(name, end);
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
    QString characters = FirstCharacters(name, kNameChars).toString();
    for (QChar& c : characters) {
        if (IsControl(c))
            c = QLatin1Char(kBlank);
    }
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
        const qsizetype length = CharacterLength(characters, i);
        QByteArray bytes = CharacterBytes(characters.mid(i, length));
        if (field.size() + bytes.size() > kNameBytes)
            break;
        field += bytes;
        i += length;
    }
    return field;
}

bool ShiftJisName::Fits(QStringView name) {
    const QByteArray bytes = Encoded(name);
    if (!bytes.isEmpty() || name.isEmpty())
        return bytes.size() <= kNameBytes;
    qsizetype total = 0;
    for (qsizetype i = 0; i < name.size() && total <= kNameBytes;) {
        const qsizetype length = CharacterLength(name, i);
        total += CharacterBytes(name.mid(i, length)).size();
        i += length;
    }
    return total <= kNameBytes;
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
    // Control bytes are never part of a double-byte character, and the converter reads
    // some of them as other controls (0x1A as U+001C, 0x7F as its substitute).
    for (char& byte : terminated) {
        if (IsControlByte(static_cast<unsigned char>(byte)))
            byte = kBlank;
    }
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

// Whole characters as far as they fit: a name is never cut inside a character.
QString NameAsKept(const QString& login) {
    ShiftJisName codec;
    QString kept;
    for (int i = 0; i < login.size();) {
        const int length = login.at(i).isHighSurrogate() && i + 1 < login.size() ? 2 : 1;
        const QString longer = kept + login.mid(i, length);
        if (!codec.Fits(longer))
            break;
        kept = longer;
        i += length;
    }
    return kept;
}

QString LoginNameAsKept() {
    return NameAsKept(QString::fromStdString(LoginName()));
}
