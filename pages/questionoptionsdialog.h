#pragma once

#include "kit/dialogwidget.h"

class InterfaceLanguage;
class SociometricTest;
class PageWidget;
class QLabel;
class QLineEdit;

// The questions options dialog: the number of questions of the test.
// Created once and shown modally by the questions page.
class QuestionOptionsDialog : public DialogWidget
{
    Q_OBJECT
public:
    // page is the questions page, redrawn after an accepted change.
    QuestionOptionsDialog(SociometricTest& test, InterfaceLanguage& language, PageWidget& page,
                          QWidget* parent = nullptr);

    // Texts and the current number, before every showing.
    void FormShow();
    // Accepts the number and closes, or shows why not and stays open.
    void OkButtonClick() override;

    QLabel* questionNumberLabel = nullptr;
    QLineEdit* questionNumberEdit = nullptr;

private:
    SociometricTest& test_;
    PageWidget& page_;
};
