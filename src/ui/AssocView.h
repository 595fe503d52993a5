#pragma once

#include <QMap>
#include <QWidget>

#include <functional>

class MimeAssociations;
class QCheckBox;
class QLabel;

/// The settings window's "系统" tab: one check box per archive extension,
/// on when Ondrale is the desktop's application for the extension's content
/// type. Ticking a box makes Ondrale the application, clearing it gives the
/// type back to the desktop's archive tool; the box then shows what the
/// desktop reports, and a refusal shows in red as ".ext：reason". Every
/// question to the desktop answers later, so the window never waits.
class AssocView : public QWidget
{
    Q_OBJECT

public:
    explicit AssocView(MimeAssociations *associations, QWidget *parent = nullptr);

    /// The extensions offered, without the dot, in the order shown.
    static const QStringList &extensions();

    /// Whether Ondrale opens each extension, as last read or set.
    const QMap<QString, bool> &state() const { return m_state; }
    /// The last error, empty for none.
    QString msg() const { return m_msg; }

    /// Reads every extension's state from the desktop.
    void refreshStates();
    /// Makes Ondrale (on) or the desktop's archive tool the application for
    /// ext; nothing is asked when ext has no content type.
    void setAssociation(const QString &ext, bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void isDefaultApp(const QString &ext, const std::function<void(bool)> &answer);
    void readState(const QString &ext);
    void showState(const QString &ext, bool on);
    void setAll(bool on);
    void setMsg(const QString &msg);

    MimeAssociations *m_associations;
    QMap<QString, bool> m_state;
    QString m_msg;
    // Per extension, the user's changes so far: an answer to a question
    // asked before the latest one is out of date.
    QMap<QString, int> m_changes;
    QMap<QString, QCheckBox *> m_boxes;
    QLabel *m_msgLabel = nullptr;
};
