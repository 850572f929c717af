#pragma once

#include <QListWidget>

namespace jsonvelmora {

// The list of the wizard's steps beside the panels, one row per step in their
// order. It only shows where the user is: it takes no pointer input and no focus.
class StepList : public QListWidget {
    Q_OBJECT

public:
    explicit StepList(QWidget* parent);
};

}  // namespace jsonvelmora
