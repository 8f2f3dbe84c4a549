// The fixture of the tests of one game's ranking file: a scratch folder holding it, loading
// and saving, and the modes that make a file or folder read-only.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "ranking/ranking_file.h"
#include "tests/ranking/ranking_fixtures.h"

class RankingFileTest : public testing::Test {
  protected:
    QString Path() const { return scratch_.Path(); }

    RankingTable Load(RankingFile& file) {
        RankingTable table;
        file.LoadRanking(table);
        return table;
    }

    SaveOutcome Save(
        RankingFile& file, const RankingFile::Change& change = [](RankingTable&) {}) {
        return file.SaveRanking(change);
    }

    ScratchDir scratch_;
};

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadUser;
constexpr QFile::Permissions kReadWrite = kReadOnly | QFile::WriteOwner | QFile::WriteUser;
constexpr QFile::Permissions kDirReadOnly = kReadOnly | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions kDirReadWrite = kReadWrite | QFile::ExeOwner | QFile::ExeUser;
