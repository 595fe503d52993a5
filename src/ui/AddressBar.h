#pragma once

#include <QWidget>

class AppModel;
class Panel;
class QLineEdit;
class QMenu;
class QToolButton;

/// The row above a pane's rows: the up button, the folder-history menu (the
/// newest 20 recent locations; choosing one goes there in this pane) and the
/// address field, which follows the pane's address and goes to what was
/// typed on Return. Escape, or leaving the field, drops what was typed: the
/// field names where the pane is unless the user is typing. After Return and
/// Escape there the keys go back to the rows (addressDone()).
///
/// The filter field ("filter") shows beside it while the pane has a filter
/// or the user opened it: what is typed there is the pane's filter
/// (Panel::setFilter) at once. Escape there asks to clear it
/// (filterCleared()), Return and the Down key go to the rows (rowsWanted()).
class AddressBar : public QWidget
{
    Q_OBJECT
public:
    AddressBar(Panel *pane, AppModel *app, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *historyButton() const { return m_history; }
    /// Fills the history menu from the application's recent locations.
    void fillHistoryMenu();
    QMenu *historyMenu() const { return m_menu; }
    QLineEdit *filterField() const { return m_filter; }
    /// Shows the filter field with the keyboard focus, its text selected.
    void showFilter();
    /// Hides the filter field (its text is the pane's filter: empty).
    void hideFilter();

signals:
    void filterCleared();
    void rowsWanted();
    void addressDone();

public:
    static constexpr int historyItems = 20;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();

    Panel *m_pane;
    AppModel *m_app;
    QToolButton *m_up;
    QToolButton *m_history;
    QMenu *m_menu;
    QLineEdit *m_field;
    QLineEdit *m_filter;
};
