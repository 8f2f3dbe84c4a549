// The game's own face, look, words and export flow, lent to the statistics window's plugin.
#pragma once

#include "ui/export/export_folder.h"
#include "ui/record/record_window_kit.h"

class GameWindowKit : public RecordWindowKit {
  public:
    // The record's exports open in a folder of the kit's own, or in `folder`, which the
    // game's other exports share.
    GameWindowKit() = default;
    explicit GameWindowKit(ExportFolder& folder) : folder_(&folder) {}
    GameWindowKit(const GameWindowKit&) = delete;
    GameWindowKit& operator=(const GameWindowKit&) = delete;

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

  private:
    ExportFolder ownFolder_;
    ExportFolder* folder_ = &ownFolder_;
};
