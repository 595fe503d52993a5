#include "MainWindow.h"

#include <QLabel>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Ondrale"));
    setMinimumSize(760, 460);
    auto *label = new QLabel(tr("Ondrale"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
}
