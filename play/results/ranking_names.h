// Names as the ranking keeps them, ten bytes of Shift-JIS: the player's login name and a
// pupil's, as the results window offers them and the class's lists and sheets show them, and
// what a name typed for the ranking may hold.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <memory>

class ShiftJisName;

// The player's login name as far as a ranking record keeps it.
QString PlayerRankingName();
// Any login name as far as a ranking record keeps it: a pupil's, as the results window
// offered it to them.
QString RankingNameOf(const QString& login);

class RankingNameRule {
  public:
    RankingNameRule();
    ~RankingNameRule();

    // No name may hold a control character (C0, DEL or C1).
    static bool Refuses(QChar c);
    // Whether the ranking keeps every character of `name`: five double-byte or ten
    // single-byte characters, or a mix of as many bytes.
    bool Fits(QStringView name);

  private:
    std::unique_ptr<ShiftJisName> codec_;
};
