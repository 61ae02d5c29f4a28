// The window of the name-entry dialog. TInputBox makes a fresh one for every question and
// places its controls around the prompt; the places given here are only the design's.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vostral {

class TfmIpt final : public QDialog {
    Q_OBJECT

public:
    explicit TfmIpt(QWidget* parent = nullptr);

    QLabel* lbCaption;
    QLineEdit* edText;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace vostral
