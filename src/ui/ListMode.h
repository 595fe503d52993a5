#pragma once

#include <QListView>

/// The list mode of a pane: one column of rows, each the 16-point icon and
/// the name. All rows have the height of the first, so a long list is laid
/// out without asking for every row.
class ListMode : public QListView
{
    Q_OBJECT
public:
    explicit ListMode(QWidget *parent = nullptr);
};
