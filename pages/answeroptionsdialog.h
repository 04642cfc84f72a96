#pragma once

#include "kit/dialogwidget.h"

class InterfaceLanguage;
class SociometricTest;
class PageWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The answers options: the number of answers for each question and the
// order of the names in the answers page's pick list.
class AnswerOptionsDialog : public DialogWidget
{
    Q_OBJECT
public:
    AnswerOptionsDialog(SociometricTest& test, InterfaceLanguage& language, PageWidget& page,
                        QWidget* parent = nullptr);

    // Texts and the current settings; run on every show.
    void FormShow();
    // Stores both settings; the dialog closes only when neither failed.
    void OkButtonClick() override;

    QLabel* answerNumberLabel = nullptr;
    QLineEdit* answerNumberEdit = nullptr;
    QGroupBox* selectionGroup = nullptr;
    QRadioButton* selectionSurnameNameRadio = nullptr;
    QRadioButton* selectionNameSurnameRadio = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SociometricTest& test_;
    PageWidget& page_;
};
