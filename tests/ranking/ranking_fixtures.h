// Byte-level fixtures for ranking files: records as a test writes them out by hand, and
// files in a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

// Ten bytes of name (padded with blanks here, so a fixture states only what matters) and
// the seconds, little-endian.
inline QByteArray Record(const QByteArray& name, int seconds) {
    QByteArray record = name.leftJustified(10, ' ', true);
    auto raw = static_cast<std::uint16_t>(static_cast<std::int16_t>(seconds));
    record.append(static_cast<char>(raw & 0xFF));
    record.append(static_cast<char>(raw >> 8));
    return record;
}

// What the first save of a new file writes: every place blank with 3600 seconds.
inline QByteArray EmptyPlaces(int count = 75) {
    return Record("", 3600).repeated(count);
}

// What Clear writes: ten blanks and two zero bytes in every record.
inline QByteArray ClearedPlaces() {
    return Record("", 0).repeated(75);
}

// The table index of a category's place, which is also record number - 1.
constexpr int Entry(int category, int place) {
    return category * 5 + place;
}

// Hex of a byte range, for readable failures.
inline std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

class ScratchDir {
  public:
    ScratchDir() { EXPECT_TRUE(dir_.isValid()); }
    QString Path(const QString& name = QStringLiteral("moji.rnk")) const {
        return dir_.filePath(name);
    }
    QString Dir() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}
