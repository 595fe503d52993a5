#include "MainWindow.h"

#include <QLabel>

MainWindow::MainWindow(AppModel *model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
{
    setWindowTitle(tr("Ondrale"));
    setMinimumSize(760, 460);
    auto *label = new QLabel(tr("Ondrale"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
}
