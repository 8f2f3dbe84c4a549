// The game's own face, look, words and export flow, lent to the statistics window's plugin.
#pragma once

#include "ui/record/record_window_kit.h"

class GameWindowKit : public RecordWindowKit {
  public:
    QFont Face(double pointSize) const override;
    void GiveLook(QWidget& window) const override;
    QLabel* Heading(const QString& text, double pointSize, QWidget* parent) const override;
    QString LevelName(int level) const override;
    QString FormName(int form) const override;
    QString ErrorName(PickError error) const override;
    QString KindName(ExpressionKind kind) const override;
    QString Time(double seconds) const override;
    void Export(QWidget& window, LearningRecord& record,
                const std::function<QString(const QString&)>& chooser) const override;
};
