#pragma once

#include <QWidget>

class AppModel;
class QToolButton;

/// The row of function keys under the two panes, as two-pane file managers
/// have it: "F3 查看" to "F8 删除", each button doing what its key does in
/// the rows (AppModel::perform, the viewer through viewRequested()), on the
/// active pane. The buttons take no
/// focus, so a click leaves the keys in the rows. The row shows while two
/// panes do and the functionKeys preference is on.
class FunctionKeyBar : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionKeyBar(AppModel *model, QWidget *parent = nullptr);

    /// The button of a key ("F3" ... "F8"), null for another.
    QToolButton *button(const QString &key) const;

signals:
    /// F3: the viewer for the active pane's current row.
    void viewRequested();

private:
    void updateShown();

    AppModel *m_model;
};
