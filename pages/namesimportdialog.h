#pragma once

#include "kit/dialogwidget.h"

class InterfaceLanguage;
class SociometricTest;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;

// The dialog in which the user pastes or types the names of the subjects,
// one subject a line, and picks the format of the lines.
class NamesImportDialog : public DialogWidget
{
    Q_OBJECT
public:
    NamesImportDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr);

    // Texts, the first format and the clipboard's text; called each time
    // before the dialog opens.
    void FormShow();
    // Imports the lines (NamesImport: each name keeps its subject) and
    // closes with OK. A text that cannot be imported, or a question answered
    // other than Yes, changes nothing and keeps the dialog open.
    void OkButtonClick() override;

    QGroupBox* namesGroup = nullptr;
    QPlainTextEdit* namesText = nullptr;
    QGroupBox* orderGroup = nullptr;
    QComboBox* orderCombo = nullptr;

private:
    SociometricTest& test_;
};
