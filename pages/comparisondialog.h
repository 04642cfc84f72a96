#pragma once

#include "comparison/testcomparison.h"
#include "kit/dialogwidget.h"
#include "kit/printpreview.h"
#include "pages/csvoptionsdialog.h"

#include <QString>

#include <functional>
#include <memory>

class SociometricTest;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTextDocument;

// The comparison of the current test with another of the same group: the
// table with the largest changes first, the subjects found in one test only,
// and the compared sociogram of either type; copy, print and export of the
// table. Neither test is changed.
class ComparisonDialog : public DialogWidget
{
    Q_OBJECT
public:
    ComparisonDialog(const SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr,
                     QWidget* centreOn = nullptr);
    ~ComparisonDialog() override;

    // Compares the current test with other (read from name) and shows the
    // result; the dialog keeps other until the next comparison. Raises the
    // comparison's SocioError and then shows nothing new.
    void FormShow(std::unique_ptr<SociometricTest> other, const QString& name);

    void CopyButtonClick();
    void PrintButtonClick();
    void ExportButtonClick();
    // Shows the compared sociogram of the type chosen.
    void TypeComboChange();

    // What is printed: the sentences, the table, the unmatched subjects and
    // the sociogram shown.
    void FillDocument(QTextDocument& document) const;

    // Tests replace the modal questions of the export and the preview.
    void SetCsvDialogs(CsvOptionsDialog::Dialogs dialogs) { csvDialogs_ = std::move(dialogs); }
    void SetPrintDialog(PrintPreview::Dialog dialog) { printDialog_ = std::move(dialog); }

    const TestComparison& Comparison() const { return comparison_; }

    QLabel* schemeLabel = nullptr;
    QTableWidget* tableGrid = nullptr;
    QLabel* unmatchedLabel = nullptr;
    QComboBox* typeCombo = nullptr;
    QLabel* tiesLabel = nullptr;
    QScrollArea* picturePanel = nullptr;
    QLabel* pictureLabel = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* exportButton = nullptr;

private:
    void ViewDescription();
    TestComparison::Sociogram Type() const;

    const SociometricTest& test_;
    std::unique_ptr<SociometricTest> other_;
    QString otherName_;
    TestComparison comparison_;
    CsvOptionsDialog::Dialogs csvDialogs_;
    PrintPreview::Dialog printDialog_;
};
