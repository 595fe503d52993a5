#pragma once

#include <QWidget>

class Questions;
class Platform;
class Prefs;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

/// The settings window's content: tabs over the shared preferences. Every
/// change is stored at once; there is no apply or cancel step. The system
/// tab ("系统", AssocView) chooses the archive types Ondrale opens, the
/// Ondrale tab (ServicesInfo) explains the file browser's actions. The general
/// tab ("文件管理器") holds the row and list options, the folders tab
/// ("文件夹") the work folder for temporary extraction, the language tab
/// ("语言") the interface language, which takes effect at the next launch.
class OptionsView : public QWidget
{
    Q_OBJECT

public:
    OptionsView(Prefs *prefs, Questions *questions, Platform *platform, QWidget *parent = nullptr);

    /// Opens the settings window, or brings the open one to the front.
    static QWidget *openWindow(Prefs *prefs, Questions *questions, Platform *platform);

private:
    QWidget *generalTab();
    QWidget *foldersTab();
    QWidget *languageTab();
    void applyLanguage(const QString &code);
    void chooseWorkFolder(bool fromRadio);
    void showWorkFolder();

    Prefs *m_prefs;
    Questions *m_questions;
    Platform *m_platform;
    QRadioButton *m_system = nullptr;
    QRadioButton *m_chosen = nullptr;
    QLabel *m_folderInUse = nullptr;
};
