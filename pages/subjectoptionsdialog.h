#pragma once

#include "kit/dialogwidget.h"

class InterfaceLanguage;
class SubjectList;
class SociometricTest;
class QLabel;
class QLineEdit;

// The subjects options dialog: the number of subjects of the test.
class SubjectOptionsDialog : public DialogWidget
{
    Q_OBJECT
public:
    SubjectOptionsDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr);

    // Texts and the current number; called each time before the dialog opens.
    void FormShow();
    // Applies the number and closes with OK; a refused number keeps the
    // dialog open with the focus on the number.
    void OkButtonClick() override;

    QLabel* numberLabel = nullptr;
    QLineEdit* numberEdit = nullptr;

private:
    SociometricTest& test_;
    SubjectList& list_;
};
