#pragma once

#include <QWidget>

class AppModel;
class QToolButton;

/// The row of command buttons at the top of the main window: "添加", "解压",
/// "测试", a divider, "复制", "移动", "删除", "信息", each an icon above its
/// caption running its operation on the active pane ("解压" with a menu of
/// the dialog and the quick extractions as well), and at the right edge
/// the background-task indicator "后台任务 n%", shown only while a job runs;
/// clicking it brings the job's progress window back.
class ToolbarRow : public QWidget
{
    Q_OBJECT
public:
    explicit ToolbarRow(AppModel *app, QWidget *parent = nullptr);

    /// The button with a caption ("添加", …); null when there is none.
    QToolButton *button(const QString &caption) const;
    QToolButton *indicator() const { return m_indicator; }

private:
    void updateIndicator();

    AppModel *m_app;
    QToolButton *m_indicator;
};
