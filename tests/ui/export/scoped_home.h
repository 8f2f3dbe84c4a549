// A home folder of the test's own for the length of a test, with no desktop settings but
// those the test writes; HOME and XDG_CONFIG_HOME are put back at its end.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <vector>

class ScopedHome {
  public:
    ScopedHome() {
        EXPECT_TRUE(home_.isValid());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Path(QStringLiteral(".config")).toUtf8());
    }
    ~ScopedHome() {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    QString Path(const QString& relative) const { return home_.filePath(relative); }
    // The folder made, by its absolute path.
    QString MakeFolder(const QString& relative) const {
        EXPECT_TRUE(QDir().mkpath(Path(relative)));
        return QDir(Path(relative)).absolutePath();
    }
    // The desktop's own name for the documents folder, as xdg-user-dirs writes it.
    void NameDocuments(const QString& relative) const {
        MakeFolder(QStringLiteral(".config"));
        QFile dirs(Path(QStringLiteral(".config/user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"$HOME/%1\"\n").arg(relative).toUtf8());
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    QTemporaryDir home_;
    std::vector<Saved> saved_;
};
